// File helpers of the options file: where it may live, and the checks made
// before writing it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace rorur {

// What the save needs to know about the place of a path.  Writing is refused
// only where it makes no sense: a read-only file system (a CD-ROM among them)
// or a place that cannot be examined.  Network and memory file systems are
// ordinary places for a home folder.
enum class TTypeLecteur { Indetermine, LectureSeule, Amovible, Fixe };

// The folder of a path, without its last separator ("" for a bare name,
// "/" for a file at the root).
std::string DossierDe(const std::string& chemin);
// The folder of `chemin`, or "." when it names no folder.
std::string DossierOuCourant(const std::string& chemin);
// The file name of a path, without its folder.
std::string NomDe(const std::string& chemin);

// The program may create files in the folder of `chemin` (a probe file is
// created there and removed).
bool DossierInscriptible(const std::string& chemin);
// Makes sure the folder exists, creating its missing parents; true when it
// exists afterwards.
bool CreerDossier(const std::string& dossier);
TTypeLecteur TypeLecteur(const std::string& chemin);
// A medium is present where `chemin` lives (its file system answers).
bool LecteurPret(const std::string& chemin);
// Free bytes where `chemin` lives, -1 when unknown.
std::int64_t EspaceLibre(const std::string& chemin);
// Not enough free space to write `octets` bytes as `chemin` (an existing
// file counts for its present size; a failed lookup counts as not enough).
bool EspaceInsuffisant(const std::string& chemin, std::int64_t octets);
// The file exists and may not be written: no write permission bit at all, or
// none for this user.
bool LectureSeule(const std::string& chemin);

using TLireEnvironnement = std::function<const char*(const char*)>;

// Where the options file lives, given its place beside the program: there
// when the file exists or the folder is writable, otherwise in the user's
// configuration folder ($XDG_CONFIG_HOME, else ~/.config) under
// Zazuda/Vaziv7/; "" when no such folder is known.
std::string CheminOptions(const std::string& chemin, const TLireEnvironnement& env = nullptr);

}  // namespace rorur
