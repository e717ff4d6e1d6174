// French everywhere: Qt's own texts (the context menu of a text box, the
// standard buttons of a dialog) and the formatting of numbers, whatever the
// system's language.
#pragma once

class QCoreApplication;
class QTranslator;

namespace rorur {

// Loads Qt's French translations (Debian's qt6-translations-l10n) into the
// application and makes French the default locale.  Answers the installed
// translator, owned by the application, or null when the translations are
// not on the system: Qt's texts then stay in English, nothing else changes.
QTranslator* InstallerFrancais(QCoreApplication& application);

}  // namespace rorur
