// Where the program's files are: the folder of the program file, and the
// installed data folder (share/rorur under the installation prefix).
#pragma once

#include <string>

namespace rorur {

// The folder that holds the running program, ending with '/'.
std::string DossierProgramme();

// The installed data folder, ending with '/' (fixed when the program is built).
std::string DossierDonneesInstalle();

// The folder where a data file of the program is read: beside the program
// when the file is there, else share/rorur beside the program's bin folder,
// else the installed data folder when it is there, else beside the program
// (so that a missing file is reported there).
std::string DossierDonnees(const std::string& nomFichier);

bool FichierExiste(const std::string& chemin);

}  // namespace rorur
