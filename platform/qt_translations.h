#pragma once

// Qt's own texts (standard buttons, the file and print dialogs) in Japanese, like the rest of the program.
// True when the translation was found and installed.
bool LoadQtTranslations();
