#include "util/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

TLanguage current = TLanguage::Russian;

}  // namespace

QString LanguageCode(TLanguage language)
{
    return language == TLanguage::Russian ? QStringLiteral("ru") : QStringLiteral("en");
}

TResult<TLanguage> ChooseLanguage(const QString& asked)
{
    const auto named = [](const QString& code) -> std::optional<TLanguage> {
        if (code == QLatin1String("ru"))
            return TLanguage::Russian;
        if (code == QLatin1String("en"))
            return TLanguage::English;
        return std::nullopt;
    };
    if (!asked.isEmpty()) {
        if (const std::optional<TLanguage> language = named(asked))
            return *language;
        return TError{QStringLiteral("Язык «%1» неизвестен: есть ru (русский) и en (English).").arg(asked)};
    }
    if (const QString fromEnvironment = qEnvironmentVariable("LADYEVID_LANG"); !fromEnvironment.isEmpty()) {
        if (const std::optional<TLanguage> language = named(fromEnvironment))
            return *language;
        return TError{QStringLiteral("LADYEVID_LANG=%1: язык неизвестен, есть ru (русский) и en (English).")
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

void UseLanguage(TLanguage language)
{
    current = language;
    QCoreApplication* app = QCoreApplication::instance();
    const QString code = LanguageCode(language);
    // The program's own texts are Russian: only another language needs its translation.
    if (language != TLanguage::Russian) {
        auto* own = new QTranslator(app);
        if (own->load(QStringLiteral(":/i18n/ladyevid_%1.qm").arg(code)))
            QCoreApplication::installTranslator(own);
    }
    auto* qt = new QTranslator(app);
    if (qt->load(QStringLiteral("qtbase_%1").arg(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    QLocale::setDefault(QLocale(language == TLanguage::Russian ? QLocale::Russian : QLocale::English,
                                language == TLanguage::Russian ? QLocale::Russia : QLocale::UnitedStates));
}
