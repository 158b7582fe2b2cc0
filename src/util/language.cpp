/*
 * Chooses the language of the program's texts and installs its translators on the running Qt
 * application. ChooseLanguage only settles on a value; UseLanguage applies one, and
 * CurrentLanguage reports it. The variables current and installed carry that state between calls
 * without a lock. The application object must exist before UseLanguage runs, because translators
 * are installed on it and owned by it.
 */
#include "util/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QFile>
#include <QFileInfo>
#include "util/qm_check.h"
#include <memory>
#include <vector>

namespace {

TLanguage current = TLanguage::Russian;
// The translators installed for the language in use, replaced when it
// changes; the application owns them and frees them when it ends.
std::vector<QTranslator*> installed;

}  // namespace

QString LanguageCode(TLanguage language)
{
    return language == TLanguage::Russian ? QStringLiteral("ru") : QStringLiteral("en");
}

TResult<TLanguage> ChooseLanguage(const QString& asked)
{
    // The match is exact and case-sensitive: "RU" or "en_US" names no language.
    const auto named = [](const QString& code) -> std::optional<TLanguage> {
        if (code == QLatin1String("ru"))
            return TLanguage::Russian;
        if (code == QLatin1String("en"))
            return TLanguage::English;
        return std::nullopt;
    };
    // A bad explicit value is an error and does not fall through: "de" fails even when
    // LADYEVID_LANG holds "en".
    if (!asked.isEmpty()) {
        if (const std::optional<TLanguage> language = named(asked))
            return *language;
        return TError{QStringLiteral("Язык «%1» неизвестен / unknown language \"%1\": ru (русский), en (English).").arg(asked)};
    }
    if (const QString fromEnvironment = qEnvironmentVariable("LADYEVID_LANG"); !fromEnvironment.isEmpty()) {
        if (const std::optional<TLanguage> language = named(fromEnvironment))
            return *language;
        return TError{QStringLiteral("LADYEVID_LANG=%1: язык неизвестен / unknown language: ru (русский), en (English).")
                          .arg(fromEnvironment)};
    }
    return SystemLanguage();
}

TLanguage SystemLanguage()
{
    return QLocale::system().language() == QLocale::Russian ? TLanguage::Russian : TLanguage::English;
}

TLanguage CurrentLanguage()
{
    return current;
}

QString UseLanguage(TLanguage language)
{
    current = language;
    // The previous translators go first, or their texts would still be found after the switch;
    // clearing the list then drops the pointers just deleted.
    for (QTranslator* translator : installed) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installed.clear();
    const QString code = LanguageCode(language);
    const auto install = [](const QString& name, const QString& folder) {
        // Until release(), the unique_ptr deletes a translator that fails to load or install;
        // afterwards the parent application owns it and the list keeps a plain pointer.
        auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
        if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator.get()))
            return false;
        installed.push_back(translator.release());
        return true;
    };
    // The program's own texts are Russian: only another language needs its translation.
    // A translation in the data folder (one updated without rebuilding) comes
    // before the one built into the program, when it holds together.
    QString notice;
    if (language != TLanguage::Russian) {
        const QString name = QStringLiteral("ladyevid_%1").arg(code);
        const QString folder = QStringLiteral(LADYEVID_DATA_DIR "/translations");
        const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".qm");
        bool own = false;
        // A missing file is no damage: the built-in translation is then used without a notice.
        if (QFileInfo::exists(path)) {
            QFile file(path);
            constexpr qint64 kMaxTranslationBytes = qint64(16) << 20;
            // The order of the tests matters: the size is checked before the file is read into
            // memory, and the bytes are checked before Qt loads them. A failure at any step leaves
            // own false, which brings both the notice and the built-in translation.
            own = file.size() <= kMaxTranslationBytes && file.open(QIODevice::ReadOnly) &&
                  IsSoundTranslation(file.readAll()) && install(name, folder);
            if (!own)
                notice = QStringLiteral("The translation %1 is damaged; the program's own is used.").arg(path);
        }
        if (!own)
            install(name, QStringLiteral(":/i18n"));
    }
    // Runs for Russian too, since Qt's own texts are in English. The result is ignored: without
    // this file, only Qt's texts stay untranslated.
    install(QStringLiteral("qtbase_%1").arg(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // LocaleDecimalSeparator reads this default through QLocale(), so it gives a comma for Russian
    // and a point for English.
    QLocale::setDefault(QLocale(language == TLanguage::Russian ? QLocale::Russian : QLocale::English,
                                language == TLanguage::Russian ? QLocale::Russia : QLocale::UnitedStates));
    return notice;
}
