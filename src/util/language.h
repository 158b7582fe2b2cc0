#pragma once
// The language the program speaks: Russian, the language its texts are
// written in, or English, from the translations built into the programs.
#include "util/result.h"

#include <QString>

enum class TLanguage { Russian, English };

QString LanguageCode(TLanguage language);  // "ru", "en"

// Russian for a Russian system locale, English for any other.
TLanguage SystemLanguage();

// The language asked for ("ru" or "en": a command-line value or a setting;
// empty for none), else LADYEVID_LANG, else the system's: Russian for a
// Russian locale, English for any other. A value that names no language is
// an error that says which are known.
TResult<TLanguage> ChooseLanguage(const QString& asked);

// Installs the program's translation and Qt's own (the standard buttons and
// dialogs) on the running application, and makes the language's locale the
// default one, which the numbers follow. Call once, before any text is made.
// A damaged translation in the data folder is passed over for the built-in
// one: the notice returned says so (empty when there is nothing to say).
QString UseLanguage(TLanguage language);

// The language in use: Russian until UseLanguage chose another.
TLanguage CurrentLanguage();
