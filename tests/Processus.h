// Running part of a test in a child process: to kill it at a random moment,
// to run two writers at once, to take an ordinary user's rights (root
// writes anywhere), or to give it a full disk of its own.
#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>

namespace rorur::test {

// Runs `faire` in a child process and answers its exit status (-1 when it
// did not end normally).
inline int DansUnProcessus(const std::function<int()>& faire) {
  const pid_t pid = fork();
  if (pid == 0) _exit(faire());
  int statut = 0;
  if (pid < 0 || waitpid(pid, &statut, 0) != pid || !WIFEXITED(statut)) return -1;
  return WEXITSTATUS(statut);
}

// Under root, the process takes the rights of "nobody": permissions apply.
inline bool CommeUnUtilisateur() { return geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0); }

// A full disk for the rest of the process: a small memory file system of
// its own over `dossier`.  False when the system refuses one.
inline bool DisqueDeTaille(const std::string& dossier, const char* taille) {
  const uid_t uid = geteuid();
  const gid_t gid = getegid();
  if (unshare(uid == 0 ? CLONE_NEWNS : CLONE_NEWNS | CLONE_NEWUSER) != 0) return false;
  if (uid != 0) {
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
    std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
  }
  if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  return mount("rorur", dossier.c_str(), "tmpfs", 0, (std::string("size=") + taille).c_str()) == 0;
}

}  // namespace rorur::test
