/*
 * Turns the command line into one TCliOptions value, or into a sentence that says what is wrong
 * with it. ParseCliOptions declares the names of kValueOptions and kFlags, lets QCommandLineParser
 * split the arguments, then hands the parser and the same options object from one reading step to
 * the next; the first error ends the work. CheckCombination comes last, when the fields it
 * compares are filled. LanguageArgument stands apart: it scans the raw arguments without the
 * parser.
 */
#include "cli_options.h"

#include <QCommandLineParser>
#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <cstring>
#include <QCoreApplication>

QString CliUsage()
{
    // The adjacent literals form one string, and that whole string is the key of its translation.
    // A change to any line of it therefore shows the Russian source text in other languages until
    // their translation is updated.
    return QCoreApplication::translate("CliOptions", "Использование: ladyevid-cli [параметры] ПАРТИЯ.pgn\n"
        "               ladyevid-cli [параметры] --open-review АНАЛИЗ.ladyevid\n"
        "  --time 1|2|3          секунд на полуход (как в окне), по умолчанию 1\n"
        "  --movetime МС         время на полуход в миллисекундах\n"
        "  --nodes N             вместо времени: N узлов на полуход (одинаковый результат на любой машине)\n"
        "  --search deep|broad   deep (по умолчанию): все ходы за 30% времени, затем одна линия позиции\n"
        "                        после сыгранного хода глубже; broad: все ходы за всё время, как раньше\n"
        "  --engine ПУТЬ         шахматный движок UCI\n"
        "  --threads N           число потоков движка (параметр UCI Threads)\n"
        "  --hash МБ             размер хеш-таблицы движка (параметр UCI Hash)\n"
        "  --jobs K              K движков анализируют разные полуходы одновременно (по умолчанию по числу ядер)\n"
        "  --engine-log ФАЙЛ     записать весь диалог с движком в файл\n"
        "  --annotations ФАЙЛ    файл правил комментариев\n"
        "  --json                вывести результат одним документом JSON\n"
        "  --tree                вывести всё дерево анализа и комментарии ко всем ходам вместо краткого отчёта\n"
        "  --game N              разобрать партию номер N файла (по умолчанию первую)\n"
        "  --list-games          перечислить партии файла (с --json: документом JSON)\n"
        "  --decimal-separator С десятичный разделитель чисел (например , или .)\n"
        "  --pgn ФАЙЛ            записать партию с оценками и комментариями в PGN (- : вместо отчёта на экран)\n"
        "  --save-review ФАЙЛ    сохранить анализ, чтобы открыть его позже без движка\n"
        "  --html ФАЙЛ           записать страницу разбора для браузера (в разборе нескольких партий: оглавление,\n"
        "                        а страница партии N рядом, в ФАЙЛ-N.html)\n"
        "  --open-review ФАЙЛ    открыть сохранённый анализ вместо партии\n"
        "  --continue            с --open-review: доанализировать ходы, которых в нём нет\n"
        "  --all-games           разобрать все партии файла (с --json: по документу JSON в строке)\n"
        "  --games A-B           разобрать партии с A по B (или одну: --games N)\n"
        "  --shard I/N           из выбранных партий только те, чей номер без единицы по модулю N равен I\n"
        "  --lang ru|en          язык текстов (по умолчанию LADYEVID_LANG, иначе язык системы)\n"
        "  --db ФАЙЛ             база анализов (по умолчанию ~/.local/share/ladyevid/reviews.sqlite);\n"
        "                        каждый законченный анализ сохраняется в ней\n"
        "  --no-db               ничего не сохранять в базу анализов\n"
        "  --db-import ФАЙЛ...   загрузить в базу JSON Lines разборов (--all-games --json, в том числе с других машин)\n"
        "  --db-export ФАЙЛ      выгрузить базу в JSON Lines\n"
        "  --insights ИГРОК      статистика игрока по всем его партиям в базе (с --json: документом JSON)\n"
        "  --alias ИМЯ           ещё одно имя того же игрока (можно повторять); --alias A=B запоминает\n"
        "                        в базе, что A — другое имя игрока B\n"
        "  --players [ФИЛЬТР]    игроки базы с числом партий (только те, в чьём имени есть ФИЛЬТР)\n"
        "  --repertoire ИГРОК    дерево дебютов игрока по позициям: ходы, партии, очки, точность, ошибки\n"
        "  --color white|black   с --repertoire: каким цветом (по умолчанию белыми)\n"
        "  --depth N             с --repertoire: до N полуходов (по умолчанию 12)\n"
        "  --since ДАТА          статистика партий с этой даты (ГГГГ, ГГГГ-ММ, ГГГГ-ММ-ДД)\n"
        "  --until ДАТА          статистика партий по эту дату включительно\n"
        "  --fetch САЙТ:ИМЯ      загрузить новые партии игрока с lichess (lichess:ИМЯ) или chess.com\n"
        "                        (chesscom:ИМЯ) в файл PGN; можно повторять; с --all-games разобрать их\n"
        "  --fetch-to ФАЙЛ       куда дописывать партии (по умолчанию ~/.local/share/ladyevid/games/САЙТ-ИМЯ.pgn)\n"
        "  --max N               не больше N новых партий\n"
        "  --speed СПИСОК        только партии этих темпов: bullet,blitz,rapid,classical,correspondence\n"
        "  --version             версия программы\n"
        "  -h, --help            эта справка\n"
        "Значение можно дать и через «=» (--nodes=3000); «-» вместо файла партии читает её из стандартного ввода.\n"
        "Коды завершения: 0 готово, 1 внутренняя ошибка, 2 неверный ввод, 3 ход партии невозможен или неоднозначен,\n"
        "4 движок недоступен (не запустился, завершился или перестал отвечать), 5 непонятный отчёт движка,\n"
        "6 анализ остановлен (или сохранённый анализ неполон), 7 не удалось записать файл,\n"
        "8 в разборе нескольких партий часть партий не удалась, 9 сайт недоступен или отказал.");
}

namespace {
// A whole number in [low, high], or a sentence that says what was expected.
TResult<int> Integer(const QString& option, const QString& text, int low, int high, const char* unit)
{
    // The unit arrives untranslated and is translated in the message below, which is why callers
    // wrap it in QT_TRANSLATE_NOOP: the macro only marks the literal for the translation tools.
    bool ok = false;
    const int value = text.toInt(&ok);
    // toInt clears ok for empty text, for anything but a number and for a value too large for int,
    // so one test covers them all. Both bounds are allowed values. The user's text goes into the
    // message last, so that a "%4" typed in it is not taken for a place to fill.
    if (!ok || value < low || value > high)
        return TError{QCoreApplication::translate("CliOptions", "%1 принимает %2 от %3 до %4, а не «%5».")
                          .arg(option, QCoreApplication::translate("CliOptions", unit))
                          .arg(low)
                          .arg(high)
                          .arg(text)};
    return value;
}

// Options that take a value, and flags.
const char* const kValueOptions[] = {"time",    "movetime",    "nodes",       "engine",  "threads",   "hash",
                                     "engine-log", "annotations", "decimal-separator", "game", "pgn", "save-review",
                                     "open-review", "html", "games",      "shard",       "jobs",    "search",      "lang",
                                     "db",          "db-export", "insights", "alias", "since", "until", "fetch", "fetch-to", "max", "speed",
                                     "repertoire", "color", "depth"};
// db-import and players are flags although the usage shows something after them. What follows is
// read as positional arguments, so --db-import can take several files and --players a filter or
// none. An option read with Has or Value has to be declared, here or in kValueOptions; Qt treats
// an undeclared name as not set and prints a warning.
const char* const kFlags[] = {"json", "tree", "list-games", "all-games", "continue", "version", "no-db", "db-import", "players"};

// Why the parser refused the command line, in the program's words.
QString ParserError(const QCommandLineParser& parser, const QStringList& arguments)
{
    // The parser gives unknown names without their dashes, so the arguments are searched for the
    // spelling the user typed. Only an exact "-name" is shown with one dash; otherwise, as for
    // "--name=3", the message uses two.
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().first();
        const QString given = arguments.contains(QStringLiteral("-") + name) ? QStringLiteral("-") + name
                                                                              : QStringLiteral("--") + name;
        return QCoreApplication::translate("CliOptions", "Неизвестный параметр %1.").arg(given);
    }
    // A value given to a flag, as in "--json=1", makes the parser fail without an unknown name, so
    // this case has to be found by looking through the arguments.
    for (const char* flag : kFlags)
        for (const QString& argument : arguments)
            if (argument.startsWith(QStringLiteral("--%1=").arg(QLatin1String(flag))))
                return QCoreApplication::translate("CliOptions", "Параметр --%1 не принимает значения.").arg(QLatin1String(flag));
    // Otherwise an option at the end lacks its value.
    return QCoreApplication::translate("CliOptions", "Параметру %1 нужно значение.").arg(arguments.last());
}

}  // namespace

namespace {

bool Has(const QCommandLineParser& parser, const char* name)
{
    return parser.isSet(QString::fromLatin1(name));
}

// For an option given twice this is the last value, and for one not given an empty string. Where
// an empty value must be told from a missing option, the caller asks Has as well.
QString Value(const QCommandLineParser& parser, const char* name)
{
    return parser.value(QString::fromLatin1(name));
}

// The search budget, the engine's threads and hash, the number of engines and the game.
TStatus ReadNumbers(const QCommandLineParser& parser, TCliOptions& options)
{
    // --time and --movetime both write SearchMs. The table below is read later, so --movetime wins
    // when both are given.
    if (Has(parser, "time")) {
        const QString v = Value(parser, "time");
        // The text itself is compared, so "02" is refused too, and the conversion below cannot
        // fail: "2" gives 2000 ms.
        if (v != QLatin1String("1") && v != QLatin1String("2") && v != QLatin1String("3"))
            return TError{QCoreApplication::translate("CliOptions", "--time принимает 1, 2 или 3, а не «%1».").arg(v)};
        options.SearchMs = v.toInt() * 1000;
    }
    // The options that take a whole number in a range.
    struct TIntegerOption {
        // Without dashes, as the parser knows it; they are added for the error message.
        const char* Name;
        int Low, High;
        const char* Unit;
        // Points into the caller's options and is written only after the value has passed its
        // range check, so an option that is not given leaves its default in place.
        int* Target;
    };
    const TIntegerOption integers[] = {
        {"movetime", 1, kMaxSearchMs, QT_TRANSLATE_NOOP("CliOptions", "миллисекунды"), &options.SearchMs},
        {"threads", 1, kMaxEngineThreads, QT_TRANSLATE_NOOP("CliOptions", "число"), &options.Engine.Threads},
        {"hash", 1, kMaxEngineHashMb, QT_TRANSLATE_NOOP("CliOptions", "мегабайты"), &options.Engine.HashMb},
        {"jobs", 1, 256, QT_TRANSLATE_NOOP("CliOptions", "число движков"), &options.Jobs},
        {"game", 1, 10000000, QT_TRANSLATE_NOOP("CliOptions", "номер партии"), &options.Game},
    };
    for (const TIntegerOption& o : integers) {
        if (!Has(parser, o.Name))
            continue;
        const TResult<int> n =
            Integer(QStringLiteral("--") + QLatin1String(o.Name), Value(parser, o.Name), o.Low, o.High, o.Unit);
        if (!n)
            return TError{n.Error()};
        *o.Target = n.Value();
    }
    // Node counts have a branch of their own because the limit of 10^12 does not fit the int that
    // Integer returns. The message spells that limit out, so it has to be changed together with
    // kMaxSearchNodes.
    if (Has(parser, "nodes")) {
        const QString v = Value(parser, "nodes");
        bool ok = false;
        options.Nodes = v.toLongLong(&ok);
        if (!ok || options.Nodes < 1 || options.Nodes > kMaxSearchNodes)
            return TError{QCoreApplication::translate("CliOptions", "--nodes принимает число узлов от 1 до 10^12, а не «%1».").arg(v)};
    }
    return Success();
}

// A date the user gives (2024, 2024-03, 2024-03-05, or PGN's 2024.03.05)
// as the first day it names (with `last`, the last), written as the store
// writes dates; nothing for anything else.
std::optional<QString> StoredDate(const QString& text, bool last)
{
    // The second group catches the separator and \2 asks for the same one before the day, so
    // "2024-03-05" and "2024.03.05" match but "2024-03.05" does not. A day can follow only a
    // month.
    static const QRegularExpression form(QStringLiteral("^(\\d{4})(?:([-.])(\\d{2})(?:\\2(\\d{2}))?)?$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const int year = match.captured(1).toInt();
    // Missing parts are filled towards the start or the end of the period: "2024" becomes
    // 2024.01.01, or 2024.12.31 with `last`, and "2024-02" with `last` becomes 2024.02.29.
    const int month = match.captured(3).isEmpty() ? (last ? 12 : 1) : match.captured(3).toInt();
    // The month is tested with day 1 before daysInMonth is asked about it, so "2024-13" ends here.
    // The second test refuses days the month lacks, such as "2023-02-29".
    if (!QDate(year, month, 1).isValid())
        return std::nullopt;
    const int day = !match.captured(4).isEmpty() ? match.captured(4).toInt() : last ? QDate(year, month, 1).daysInMonth() : 1;
    if (!QDate(year, month, day).isValid())
        return std::nullopt;
    // With the year first and each part at a fixed width, comparing two such strings as text
    // compares the dates. ReadNamesAndDates relies on this.
    return QDate(year, month, day).toString(QStringLiteral("yyyy.MM.dd"));
}

// Which games of the file: --all-games, --games A-B and --shard I/N.
TStatus ReadGameRange(const QCommandLineParser& parser, TCliOptions& options)
{
    options.Batch = Has(parser, "all-games");
    if (Has(parser, "games")) {
        const QString v = Value(parser, "games");
        // "3-7" gives two ends, and "5" gives one that serves as both. value() returns an empty
        // string for a missing part, which then fails as a number, so "5-" and "-5" are refused.
        const QStringList ends = v.split(QLatin1Char('-'));
        bool okFirst = false, okLast = false;
        options.FirstGame = ends.value(0).toInt(&okFirst);
        options.LastGame = ends.size() == 1 ? options.FirstGame : ends.value(1).toInt(&okLast);
        // okLast stays false for a single number and is asked for only when there are two. The
        // order test also keeps out a last game of 0, which ChosenGames would take to mean the end
        // of the file.
        if (!okFirst || (ends.size() == 2 && !okLast) || ends.size() > 2 || options.FirstGame < 1 ||
            options.LastGame < options.FirstGame)
            return TError{QCoreApplication::translate("CliOptions", "--games принимает номера партий «A-B» (A от 1, B не меньше A) или «N», "
                                         "а не «%1».")
                              .arg(v)};
        options.Batch = true;
    }
    if (Has(parser, "shard")) {
        const QString v = Value(parser, "shard");
        const QStringList parts = v.split(QLatin1Char('/'));
        bool okIndex = false, okCount = false;
        options.ShardIndex = parts.value(0).toInt(&okIndex);
        options.ShardCount = parts.value(1).toInt(&okCount);
        // ChosenGames uses the count as a divisor, so a count of 0 must not pass. The index goes
        // by the game's number in the file, not by its place in the range: "--games 3-10 --shard
        // 0/4" picks games 5 and 9.
        if (parts.size() != 2 || !okIndex || !okCount || options.ShardCount < 1 || options.ShardIndex < 0 ||
            options.ShardIndex >= options.ShardCount)
            return TError{QCoreApplication::translate("CliOptions", "--shard принимает «I/N» с 0 ≤ I < N, а не «%1».").arg(v)};
    }
    return Success();
}

// The options that cannot go together, and the file that must be named.
TStatus CheckCombination(const TCliOptions& options)
{
    // When DatabaseWork() holds, this branch returns before the checks of the game file, so such a
    // run may go without one.
    if (options.DatabaseWork()) {
        if (options.NoDb)
            return TError{QCoreApplication::translate("CliOptions", "--no-db не сочетается с --db-import, --db-export и --insights.")};
        // Looks for an empty name among the files, as "" on the command line gives.
        if (!options.DbImport.isEmpty() && options.DbImport.contains(QString()))
            return TError{QCoreApplication::translate("CliOptions", "--db-import: укажите файлы JSON Lines.")};
        return Success();
    }
    if (!options.OpenReviewPath.isEmpty() && !options.GamePath.isEmpty())
        return TError{QCoreApplication::translate("CliOptions", "Укажите либо файл партии, либо --open-review, но не оба.")};
    if (options.Continue && options.OpenReviewPath.isEmpty())
        return TError{QCoreApplication::translate("CliOptions", "--continue продолжает сохранённый анализ: укажите --open-review.")};
    // Fetched games are the game file of their review.
    if (options.GamePath.isEmpty() && options.OpenReviewPath.isEmpty() && options.Fetch.isEmpty())
        return TError{QCoreApplication::translate("CliOptions", "Не указан файл партии.")};
    // A shard of "0/1" is the whole set, so it passes without a batch.
    if (options.ShardCount > 1 && !options.Batch)
        return TError{QCoreApplication::translate("CliOptions", "--shard делит несколько партий: укажите --all-games или --games.")};
    // Only the number is compared, so an explicit "--game 1" is accepted together with
    // --all-games.
    if (options.Batch && (!options.OpenReviewPath.isEmpty() || !options.SaveReviewPath.isEmpty() || options.Game != 1))
        return TError{QCoreApplication::translate("CliOptions", "--all-games и --games не сочетаются с --game, --save-review и --open-review.")};
    // --pgn takes "-" for standard output, but --html needs a real file name: in a batch
    // GamePagePath builds the name of each game's page from it.
    if (options.HtmlOut == QLatin1String("-"))
        return TError{QCoreApplication::translate("CliOptions", "--html записывает страницу в файл: укажите имя файла, а не «-».")};
    return Success();
}

// --fetch and what goes with it.
TStatus ReadFetch(const QCommandLineParser& parser, TCliOptions& options)
{
    // values() keeps every --fetch given, where Value would keep only the last.
    options.Fetch = parser.values(QStringLiteral("fetch"));
    options.FetchTo = Value(parser, "fetch-to");
    if (Has(parser, "max")) {
        const TResult<int> max = Integer(QStringLiteral("--max"), Value(parser, "max"), 1, 1000000, QT_TRANSLATE_NOOP("CliOptions", "число партий"));
        if (!max)
            return TError{max.Error()};
        options.FetchMax = max.Value();
    }
    static const QStringList speeds = {"ultraBullet", "bullet", "blitz", "rapid", "classical", "correspondence"};
    // Skipping empty parts makes a missing --speed an empty list and lets "blitz,,rapid" pass. A
    // part of blanks alone is not empty yet, so "blitz, " is refused below.
    for (const QString& speed : Value(parser, "speed").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const auto known = std::find_if(speeds.begin(), speeds.end(), [&speed](const QString& s) {
            return s.compare(speed.trimmed(), Qt::CaseInsensitive) == 0;
        });
        if (known == speeds.end())
            return TError{QCoreApplication::translate("CliOptions", "--speed принимает %1, а не «%2».").arg(speeds.join(QStringLiteral(", ")), speed)};
        // Stores the spelling of the table rather than the user's: "ULTRABULLET" becomes
        // "ultraBullet".
        options.FetchSpeeds << *known;
    }
    // Integer accepts --max only from 1 up, so a positive FetchMax means that the option was
    // given.
    if (options.Fetch.isEmpty() && (!options.FetchTo.isEmpty() || options.FetchMax > 0 || !options.FetchSpeeds.isEmpty()))
        return TError{QCoreApplication::translate("CliOptions", "--fetch-to, --max и --speed — параметры --fetch.")};
    return Success();
}

// The player's other names (kept with "A=B") and the dates of the insights.
TStatus ReadNamesAndDates(const QCommandLineParser& parser, TCliOptions& options)
{
    // "A=B" joins two names in the database; a plain name is one more name of this run's player.
    for (const QString& alias : parser.values(QStringLiteral("alias"))) {
        if (!alias.contains(QLatin1Char('='))) {
            options.Aliases << alias;
            continue;
        }
        // Only the first "=" divides the names: "A=B=C" gives "A" and "B=C". Both sides are
        // trimmed here, while a plain alias is kept as typed.
        const QString name = alias.section(QLatin1Char('='), 0, 0).trimmed(), player = alias.section(QLatin1Char('='), 1).trimmed();
        if (name.isEmpty() || player.isEmpty())
            return TError{QCoreApplication::translate("CliOptions", "--alias A=B: укажите оба имени, а не «%1».").arg(alias)};
        // The order matters: the other name comes first, the player it belongs to second.
        options.Joins.push_back({name, player});
    }
    // Only --until asks for the last day of a period, so "--since 2024 --until 2024" covers the
    // whole year, from 2024.01.01 to 2024.12.31.
    for (const auto& [option, last, target] : {std::tuple{"since", false, &options.Since}, std::tuple{"until", true, &options.Until}}) {
        if (!Has(parser, option))
            continue;
        const std::optional<QString> date = StoredDate(Value(parser, option), last);
        if (!date)
            return TError{QCoreApplication::translate("CliOptions", "--%1 принимает дату ГГГГ, ГГГГ-ММ или ГГГГ-ММ-ДД (или ГГГГ.ММ.ДД), а не «%2».")
                              .arg(QLatin1String(option), Value(parser, option))};
        *target = *date;
    }
    // A comparison of text, valid because StoredDate wrote both. Equal dates pass and mean a
    // single day. The message shows the dates as filled in, so "--until 2024-04" appears as
    // 2024.04.30.
    if (!options.Since.isEmpty() && !options.Until.isEmpty() && options.Since > options.Until)
        return TError{QCoreApplication::translate("CliOptions", "--since %1 позже --until %2.").arg(options.Since, options.Until)};
    return Success();
}

// The review database's options, and the files: the game's, or with
// --db-import the JSON Lines to load.
TStatus ReadDatabaseAndFiles(const QCommandLineParser& parser, TCliOptions& options)
{
    options.Db = Value(parser, "db");
    options.NoDb = Has(parser, "no-db");
    options.DbExport = Value(parser, "db-export");
    options.Insights = Value(parser, "insights").trimmed();
    // Kept apart from the name, because a name of blanks is trimmed to nothing. The flag lets the
    // check below report that as an error instead of taking the option for one that was not given.
    // RepertoireAsked does the same for --repertoire.
    options.InsightsAsked = Has(parser, "insights");
    options.Repertoire = Value(parser, "repertoire").trimmed();
    options.RepertoireAsked = Has(parser, "repertoire");
    if (options.RepertoireAsked && options.Repertoire.isEmpty())
        return TError{QCoreApplication::translate("CliOptions", "--repertoire: укажите имя игрока.")};
    if (Has(parser, "color")) {
        const QString color = Value(parser, "color");
        if (color != QLatin1String("white") && color != QLatin1String("black"))
            return TError{QCoreApplication::translate("CliOptions", "--color принимает white или black, а не «%1».").arg(color)};
        options.RepertoireSide = color == QLatin1String("white") ? 0 : 1;
    }
    if (Has(parser, "depth")) {
        const TResult<int> depth = Integer(QStringLiteral("--depth"), Value(parser, "depth"), 1, 200, QT_TRANSLATE_NOOP("CliOptions", "полуходы"));
        if (!depth)
            return TError{depth.Error()};
        options.RepertoireDepth = depth.Value();
    }
    // Without --repertoire these two would have no effect, so they are refused rather than
    // ignored.
    if (!options.RepertoireAsked && (Has(parser, "color") || Has(parser, "depth")))
        return TError{QCoreApplication::translate("CliOptions", "--color и --depth — параметры --repertoire.")};
    if (options.InsightsAsked && options.Insights.isEmpty())
        return TError{QCoreApplication::translate("CliOptions", "--insights: укажите имя игрока.")};
    // Has to come before the file handling, whose branches for --fetch and --players return early;
    // aliases and dates are thus read for those runs too.
    if (TStatus names = ReadNamesAndDates(parser, options); !names)
        return names;
    const QStringList files = parser.positionalArguments();
    if (TStatus fetch = ReadFetch(parser, options); !fetch)
        return fetch;
    // With --fetch a positional argument is an error and GamePath stays empty, which
    // CheckCombination accepts for such a run. Returning here also means that --players and
    // --db-import are not looked at.
    if (!options.Fetch.isEmpty()) {
        if (!files.isEmpty())
            return TError{QCoreApplication::translate("CliOptions", "--fetch загружает партии с сайта: файл партии не нужен.")};
        return Success();
    }
    // From here the positional arguments depend on the kind of run: a name filter for --players,
    // the files to load for --db-import, otherwise the one game file.
    options.Players = Has(parser, "players");
    if (options.Players) {
        if (files.size() > 1)
            return TError{QCoreApplication::translate("CliOptions", "--players: укажите не больше одного фильтра имён.")};
        // An empty string when no filter is given.
        options.PlayerFilter = files.value(0);
        return Success();
    }
    if (Has(parser, "db-import")) {
        if (files.isEmpty())
            return TError{QCoreApplication::translate("CliOptions", "--db-import: укажите файлы JSON Lines.")};
        options.DbImport = files;
    } else if (files.size() > 1) {
        return TError{QCoreApplication::translate("CliOptions", "Укажите один файл партии.")};
    } else {
        // May be empty here. Whether a missing game file is an error depends on the other options,
        // so CheckCombination decides it.
        options.GamePath = files.value(0);
    }
    return Success();
}

}  // namespace

TResult<TCliOptions> ParseCliOptions(const QStringList& arguments)
{
    // GNU forms: "--nodes 3000", "--nodes=3000", "--" before a file whose name starts with "-".
    QCommandLineParser parser;
    // Makes "-nodes 3000" mean --nodes; by default Qt would read it as a row of one-letter
    // options. LanguageArgument accepts "-lang" to match.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The value name is what makes an option take a value. The flags below are declared without
    // one, so the argument after them stays positional.
    for (const char* name : kValueOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : kFlags)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    // parse() only reports a failure, where process() would print Qt's own message and exit, so
    // the caller receives the error and decides what to do with it.
    if (!parser.parse(arguments))
        return TError{ParserError(parser, arguments)};

    TCliOptions options;
    // Asked before any value is checked, so "--help --time 9" still gives the help. An unknown
    // option has already failed above, even next to --help.
    options.Help = Has(parser, "help");
    if (options.Help)
        return options;
    if (const TStatus numbers = ReadNumbers(parser, options); !numbers)
        return TError{numbers.Error()};
    if (Has(parser, "search")) {
        const QString v = Value(parser, "search");
        if (v != QLatin1String("deep") && v != QLatin1String("broad"))
            return TError{QCoreApplication::translate("CliOptions", "--search принимает deep или broad, а не «%1».").arg(v)};
        options.Scheme = v == QLatin1String("deep") ? TSearchScheme::Deep : TSearchScheme::Broad;
    }
    // These texts are taken over unchecked. An empty one stands for an option that was not given,
    // and CheckCombination tests the paths in that sense.
    options.EnginePath = Value(parser, "engine");
    options.EngineLog = Value(parser, "engine-log");
    options.Annotations = Value(parser, "annotations");
    options.PgnOut = Value(parser, "pgn");
    options.SaveReviewPath = Value(parser, "save-review");
    options.HtmlOut = Value(parser, "html");
    options.OpenReviewPath = Value(parser, "open-review");
    if (const TStatus range = ReadGameRange(parser, options); !range)
        return TError{range.Error()};
    options.Continue = Has(parser, "continue");
    options.Language = Value(parser, "lang");
    options.Json = Has(parser, "json");
    options.Tree = Has(parser, "tree");
    options.ListGames = Has(parser, "list-games");
    if (Has(parser, "decimal-separator")) {
        const QString v = Value(parser, "decimal-separator");
        // The size counts UTF-16 units, so a character that needs two of them is refused as well;
        // DecimalSeparator holds one QChar.
        if (v.size() != 1)
            return TError{QCoreApplication::translate("CliOptions", "--decimal-separator принимает один символ, а не «%1».").arg(v)};
        options.DecimalSeparator = v[0];
    }
    if (const TStatus files = ReadDatabaseAndFiles(parser, options); !files)
        return files.Failure();
    if (const TStatus combination = CheckCombination(options); !combination)
        return TError{combination.Error()};
    return options;
}

// Finds the language without QCommandLineParser, so it has an answer even for a command line that
// ParseCliOptions refuses.
QString LanguageArgument(const QStringList& arguments)
{
    // Starts at 1 because the first argument is the program's name. After "--" come only file
    // names, so the search stops there.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--"))
            break;
        if ((a == QLatin1String("--lang") || a == QLatin1String("-lang")) && i + 1 < arguments.size())
            return arguments[i + 1];
        // Cuts the prefix off by its own length: "--lang=ru" loses seven characters and leaves
        // "ru".
        for (const char* prefix : {"--lang=", "-lang="})
            if (a.startsWith(QLatin1String(prefix)))
                return a.mid(qsizetype(std::strlen(prefix)));
    }
    // Reached as well when "--lang" is the last argument and no value follows it.
    return {};
}
