#include "cli_options.h"

QString CliUsage()
{
    return QStringLiteral(
        "Использование: ladyevid-cli [параметры] ПАРТИЯ.pgn\n"
        "  --time 1|2|3          секунд на полуход (как в окне), по умолчанию 1\n"
        "  --movetime МС         время на полуход в миллисекундах\n"
        "  --engine ПУТЬ         шахматный движок UCI\n"
        "  --annotations ФАЙЛ    файл правил комментариев\n"
        "  --json                вывести результат одним документом JSON\n"
        "  --decimal-separator С десятичный разделитель чисел (например , или .)\n"
        "Коды завершения: 0 готово, 2 неверный ввод, 3 анализ прерван (ход не сопоставлен),\n"
        "4 движок недоступен.");
}

bool ParseCliOptions(const QStringList& arguments, TCliOptions& options, QString& error)
{
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        auto value = [&](QString& out) {
            if (i + 1 >= arguments.size()) {
                error = QStringLiteral("Параметру %1 нужно значение.").arg(a);
                return false;
            }
            out = arguments[++i];
            return true;
        };
        QString v;
        if (a == QLatin1String("--time")) {
            if (!value(v))
                return false;
            if (v != QLatin1String("1") && v != QLatin1String("2") && v != QLatin1String("3")) {
                error = QStringLiteral("--time принимает 1, 2 или 3, а не «%1».").arg(v);
                return false;
            }
            options.SearchMs = v.toInt() * 1000;
        } else if (a == QLatin1String("--movetime")) {
            if (!value(v))
                return false;
            bool ok = false;
            options.SearchMs = v.toInt(&ok);
            if (!ok || options.SearchMs < 1 || options.SearchMs > 3600000) {
                error = QStringLiteral("--movetime принимает миллисекунды от 1 до 3600000, а не «%1».").arg(v);
                return false;
            }
        } else if (a == QLatin1String("--engine")) {
            if (!value(options.Engine))
                return false;
        } else if (a == QLatin1String("--annotations")) {
            if (!value(options.Annotations))
                return false;
        } else if (a == QLatin1String("--json")) {
            options.Json = true;
        } else if (a == QLatin1String("--decimal-separator")) {
            if (!value(v))
                return false;
            if (v.size() != 1) {
                error = QStringLiteral("--decimal-separator принимает один символ, а не «%1».").arg(v);
                return false;
            }
            options.DecimalSeparator = v[0];
        } else if (a.startsWith(QLatin1String("--"))) {
            error = QStringLiteral("Неизвестный параметр %1.").arg(a);
            return false;
        } else if (options.GamePath.isEmpty()) {
            options.GamePath = a;
        } else {
            error = QStringLiteral("Укажите один файл партии.");
            return false;
        }
    }
    if (options.GamePath.isEmpty()) {
        error = QStringLiteral("Не указан файл партии.");
        return false;
    }
    return true;
}
