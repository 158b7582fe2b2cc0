<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Accuracy</name>
    <message>
        <source>Точность: </source>
        <translation>Accuracy: </translation>
    </message>
    <message>
        <source>Средняя потеря за ход: </source>
        <translation>Average loss per move: </translation>
    </message>
    <message>
        <source> сп</source>
        <translation> cp</translation>
    </message>
    <message>
        <source>Ходы по оценкам: </source>
        <translation>Moves by mark: </translation>
    </message>
    <message>
        <source>Точность</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>«%1» %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>нет данных</source>
        <translation>no data</translation>
    </message>
</context>
<context>
    <name>AnalysisRun</name>
    <message>
        <source>Ни один доступный ход не удалось сопоставить с короткой нотацией: </source>
        <translation>None of the legal moves matches the move as written: </translation>
    </message>
    <message>
        <source>. Анализ прерван!</source>
        <translation>. Analysis stopped!</translation>
    </message>
    <message>
        <source> (книжный ход)</source>
        <translation> (book move)</translation>
    </message>
    <message>
        <source>Это книжный ход: дебютная теория, ошибкой он не считается</source>
        <translation>A book move: opening theory, never counted as a mistake</translation>
    </message>
    <message>
        <source>Доступные варианты</source>
        <translation>Alternatives</translation>
    </message>
    <message>
        <source>Ход %1 неоднозначен: так можно записать %2. Анализ прерван!</source>
        <translation>Move %1 is ambiguous: it can stand for %2. Analysis stopped!</translation>
    </message>
    <message>
        <source> и </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Ход %1 невозможен: после него король своей стороны под шахом. Анализ прерван!</source>
        <translation>Move %1 is illegal: it leaves its own king in check. Analysis stopped!</translation>
    </message>
    <message>
        <source>Движок не закончил ни одной глубины поиска в позиции перед ходом %1: это сбой движка, а не ошибка в партии.</source>
        <translation>The engine finished no search depth in the position before move %1: the engine failed, not the game.</translation>
    </message>
    <message>
        <source>Ходы</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>Сохранённый анализ хода %1 неполон: %2</source>
        <translation>The saved analysis of move %1 is incomplete: %2</translation>
    </message>
    <message>
        <source>Сохранённый анализ хода %1 повреждён: %2</source>
        <translation>The saved analysis of move %1 is damaged: %2</translation>
    </message>
    <message>
        <source>этот ход и следующие анализируются заново.</source>
        <translation>this move and the ones after it are analysed anew.</translation>
    </message>
    <message>
        <source>анализ остановлен на нём.</source>
        <translation>the analysis stopped there.</translation>
    </message>
    <message>
        <source>: соперник ошибся, а этот ход вернул ему большую часть потерянного</source>
        <translation>: the opponent erred, and this move gave most of it back</translation>
    </message>
</context>
<context>
    <name>AnnotationRules</name>
    <message>
        <source>Не найден файл правил комментариев annotations.txt (искали: %1). Комментарии к ходам будут пустыми.</source>
        <translation>The commentary rules file was not found (looked for: %1). The moves will have no commentary.</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>Партий: %1 из %2, полуходов: %3, осталось около %4 мин %5 с
</source>
        <translation>Games: %1 of %2, half-moves: %3, about %4 min %5 s left
</translation>
    </message>
    <message>
        <source>Партия %1 пропущена: %2
</source>
        <translation>Game %1 skipped: %2
</translation>
    </message>
    <message>
        <source>=== Партия %1 ===
</source>
        <translation>=== Game %1 ===
</translation>
    </message>
    <message>
        <source>В файле партий: %1. Партии номер %2 в нём нет.</source>
        <translation>The file has %1 games. There is no game number %2.</translation>
    </message>
    <message>
        <source>Разбор остановлен: партий разобрано %1 из %2.
</source>
        <translation>Stopped: %1 of %2 games reviewed.
</translation>
    </message>
</context>
<context>
    <name>CandidateTables</name>
    <message>
        <source>Движок не закончил ни одной глубины глубокого поиска: такие ходы оценены только по поиску всех ходов (это сбой движка, а не ошибка в партии).</source>
        <translation>The engine finished no depth of a deep search: such moves are judged by the search of every move alone (the engine failed, not the game).</translation>
    </message>
    <message>
        <source>В линии глубокого поиска движка есть невозможный ход: линия показана до него (это сбой движка, а не ошибка в партии).</source>
        <translation>A line of the engine&apos;s deep search holds an impossible move: the line is shown up to it (the engine failed, not the game).</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>%1 принимает %2 от %3 до %4, а не «%5».</source>
        <translation>%1 takes %2 from %3 to %4, not &quot;%5&quot;.</translation>
    </message>
    <message>
        <source>Неизвестный параметр %1.</source>
        <translation>Unknown option %1.</translation>
    </message>
    <message>
        <source>Параметр --%1 не принимает значения.</source>
        <translation>Option --%1 takes no value.</translation>
    </message>
    <message>
        <source>Параметру %1 нужно значение.</source>
        <translation>Option %1 needs a value.</translation>
    </message>
    <message>
        <source>--time принимает 1, 2 или 3, а не «%1».</source>
        <translation>--time takes 1, 2 or 3, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>миллисекунды</source>
        <translation>milliseconds</translation>
    </message>
    <message>
        <source>число</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>мегабайты</source>
        <translation>megabytes</translation>
    </message>
    <message>
        <source>число движков</source>
        <translation>a number of engines</translation>
    </message>
    <message>
        <source>номер партии</source>
        <translation>a game number</translation>
    </message>
    <message>
        <source>--nodes принимает число узлов от 1 до 10^12, а не «%1».</source>
        <translation>--nodes takes a node count from 1 to 10^12, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--games принимает номера партий «A-B» (A от 1, B не меньше A) или «N», а не «%1».</source>
        <translation>--games takes game numbers &quot;A-B&quot; (A from 1, B not below A) or &quot;N&quot;, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--shard принимает «I/N» с 0 ≤ I &lt; N, а не «%1».</source>
        <translation>--shard takes &quot;I/N&quot; with 0 ≤ I &lt; N, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Укажите либо файл партии, либо --open-review, но не оба.</source>
        <translation>Give either a game file or --open-review, not both.</translation>
    </message>
    <message>
        <source>--continue продолжает сохранённый анализ: укажите --open-review.</source>
        <translation>--continue continues a saved review: give --open-review.</translation>
    </message>
    <message>
        <source>Не указан файл партии.</source>
        <translation>No game file given.</translation>
    </message>
    <message>
        <source>--shard делит несколько партий: укажите --all-games или --games.</source>
        <translation>--shard divides several games: give --all-games or --games.</translation>
    </message>
    <message>
        <source>--all-games и --games не сочетаются с --game, --save-review и --open-review.</source>
        <translation>--all-games and --games do not go with --game, --save-review or --open-review.</translation>
    </message>
    <message>
        <source>--search принимает deep или broad, а не «%1».</source>
        <translation>--search takes deep or broad, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--decimal-separator принимает один символ, а не «%1».</source>
        <translation>--decimal-separator takes one character, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Укажите один файл партии.</source>
        <translation>Give one game file.</translation>
    </message>
    <message>
        <source>--html записывает страницу в файл: укажите имя файла, а не «-».</source>
        <translation>--html writes the page to a file: give a file name, not &quot;-&quot;.</translation>
    </message>
    <message>
        <source>--no-db не сочетается с --db-import, --db-export и --insights.</source>
        <translation>--no-db does not go with --db-import, --db-export and --insights.</translation>
    </message>
    <message>
        <source>--db-import: укажите файлы JSON Lines.</source>
        <translation>--db-import: name the JSON Lines files.</translation>
    </message>
    <message>
        <source>--insights: укажите имя игрока.</source>
        <translation>--insights: give the player&apos;s name.</translation>
    </message>
    <message>
        <source>--alias A=B: укажите оба имени, а не «%1».</source>
        <translation>--alias A=B: give both names, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--%1 принимает дату ГГГГ, ГГГГ-ММ или ГГГГ-ММ-ДД (или ГГГГ.ММ.ДД), а не «%2».</source>
        <translation>--%1 takes a date YYYY, YYYY-MM or YYYY-MM-DD (or YYYY.MM.DD), not &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--since %1 позже --until %2.</source>
        <translation>--since %1 is later than --until %2.</translation>
    </message>
    <message>
        <source>--players: укажите не больше одного фильтра имён.</source>
        <translation>--players: give at most one name filter.</translation>
    </message>
    <message>
        <source>число партий</source>
        <translation>a number of games</translation>
    </message>
    <message>
        <source>--speed принимает %1, а не «%2».</source>
        <translation>--speed takes %1, not &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--fetch-to, --max и --speed — параметры --fetch.</source>
        <translation>--fetch-to, --max and --speed go with --fetch.</translation>
    </message>
    <message>
        <source>--fetch загружает партии с сайта: файл партии не нужен.</source>
        <translation>--fetch brings the games from a site: no game file is needed.</translation>
    </message>
    <message>
        <source>Использование: ladyevid-cli [параметры] ПАРТИЯ.pgn
               ladyevid-cli [параметры] --open-review АНАЛИЗ.ladyevid
  --time 1|2|3          секунд на полуход (как в окне), по умолчанию 1
  --movetime МС         время на полуход в миллисекундах
  --nodes N             вместо времени: N узлов на полуход (одинаковый результат на любой машине)
  --search deep|broad   deep (по умолчанию): все ходы за 30% времени, затем одна линия позиции
                        после сыгранного хода глубже; broad: все ходы за всё время, как раньше
  --engine ПУТЬ         шахматный движок UCI
  --threads N           число потоков движка (параметр UCI Threads)
  --hash МБ             размер хеш-таблицы движка (параметр UCI Hash)
  --jobs K              K движков анализируют разные полуходы одновременно (по умолчанию по числу ядер)
  --engine-log ФАЙЛ     записать весь диалог с движком в файл
  --annotations ФАЙЛ    файл правил комментариев
  --json                вывести результат одним документом JSON
  --tree                вывести всё дерево анализа и комментарии ко всем ходам вместо краткого отчёта
  --game N              разобрать партию номер N файла (по умолчанию первую)
  --list-games          перечислить партии файла (с --json: документом JSON)
  --decimal-separator С десятичный разделитель чисел (например , или .)
  --pgn ФАЙЛ            записать партию с оценками и комментариями в PGN (- : вместо отчёта на экран)
  --save-review ФАЙЛ    сохранить анализ, чтобы открыть его позже без движка
  --html ФАЙЛ           записать страницу разбора для браузера (в разборе нескольких партий: оглавление,
                        а страница партии N рядом, в ФАЙЛ-N.html)
  --open-review ФАЙЛ    открыть сохранённый анализ вместо партии
  --continue            с --open-review: доанализировать ходы, которых в нём нет
  --all-games           разобрать все партии файла (с --json: по документу JSON в строке)
  --games A-B           разобрать партии с A по B (или одну: --games N)
  --shard I/N           из выбранных партий только те, чей номер без единицы по модулю N равен I
  --lang ru|en          язык текстов (по умолчанию LADYEVID_LANG, иначе язык системы)
  --db ФАЙЛ             база анализов (по умолчанию ~/.local/share/ladyevid/reviews.sqlite);
                        каждый законченный анализ сохраняется в ней
  --no-db               ничего не сохранять в базу анализов
  --db-import ФАЙЛ...   загрузить в базу JSON Lines разборов (--all-games --json, в том числе с других машин)
  --db-export ФАЙЛ      выгрузить базу в JSON Lines
  --insights ИГРОК      статистика игрока по всем его партиям в базе (с --json: документом JSON)
  --alias ИМЯ           ещё одно имя того же игрока (можно повторять); --alias A=B запоминает
                        в базе, что A — другое имя игрока B
  --players [ФИЛЬТР]    игроки базы с числом партий (только те, в чьём имени есть ФИЛЬТР)
  --repertoire ИГРОК    дерево дебютов игрока по позициям: ходы, партии, очки, точность, ошибки
  --color white|black   с --repertoire: каким цветом (по умолчанию белыми)
  --depth N             с --repertoire: до N полуходов (по умолчанию 12)
  --since ДАТА          статистика партий с этой даты (ГГГГ, ГГГГ-ММ, ГГГГ-ММ-ДД)
  --until ДАТА          статистика партий по эту дату включительно
  --fetch САЙТ:ИМЯ      загрузить новые партии игрока с lichess (lichess:ИМЯ) или chess.com
                        (chesscom:ИМЯ) в файл PGN; можно повторять; с --all-games разобрать их
  --fetch-to ФАЙЛ       куда дописывать партии (по умолчанию ~/.local/share/ladyevid/games/САЙТ-ИМЯ.pgn)
  --max N               не больше N новых партий
  --speed СПИСОК        только партии этих темпов: bullet,blitz,rapid,classical,correspondence
  --version             версия программы
  -h, --help            эта справка
Значение можно дать и через «=» (--nodes=3000); «-» вместо файла партии читает её из стандартного ввода.
Коды завершения: 0 готово, 1 внутренняя ошибка, 2 неверный ввод, 3 ход партии невозможен или неоднозначен,
4 движок недоступен (не запустился, завершился или перестал отвечать), 5 непонятный отчёт движка,
6 анализ остановлен (или сохранённый анализ неполон), 7 не удалось записать файл,
8 в разборе нескольких партий часть партий не удалась, 9 сайт недоступен или отказал.</source>
        <translation>Usage: ladyevid-cli [options] GAME.pgn
       ladyevid-cli [options] --open-review REVIEW.ladyevid
  --time 1|2|3          seconds per half-move (as in the window), 1 by default
  --movetime MS         time per half-move in milliseconds
  --nodes N             instead of time: N nodes per half-move (the same result on any machine)
  --search deep|broad   deep (default): every move for 30% of the time, then one line of the
                        position after the played move deeper; broad: every move for the whole time
  --engine PATH         the UCI chess engine
  --threads N           engine threads (the UCI option Threads)
  --hash MB             engine hash table size (the UCI option Hash)
  --jobs K              K engines analyse different half-moves at once (one per core by default)
  --engine-log FILE     write the whole dialogue with the engine to a file
  --annotations FILE    the commentary rules file
  --json                print the result as one JSON document
  --tree                print the whole analysis tree and the commentary of every move instead of the short report
  --game N              review game number N of the file (the first by default)
  --list-games          list the games of the file (with --json: as a JSON document)
  --decimal-separator C the decimal separator of numbers (for example , or .)
  --pgn FILE            write the game with evaluations and commentary as PGN (- : instead of the report)
  --save-review FILE    save the review, to open it later without the engine
  --html FILE           write the review as a web page (in a review of several games: the index,
                        and game N&apos;s page beside it, in FILE-N.html)
  --open-review FILE    open a saved review instead of a game
  --continue            with --open-review: analyse the moves it lacks
  --all-games           review every game of the file (with --json: one JSON document per line)
  --games A-B           review games A to B (or one: --games N)
  --shard I/N           of the chosen games only those whose number minus one modulo N is I
  --lang ru|en          the language of the texts (LADYEVID_LANG by default, else the system&apos;s)
  --db FILE             the review database (default ~/.local/share/ladyevid/reviews.sqlite);
                        every completed review is stored in it
  --no-db               store nothing in the review database
  --db-import FILE...   load JSON Lines of reviews into the database (--all-games --json, from other machines too)
  --db-export FILE      write the database out as JSON Lines
  --insights PLAYER     a player&apos;s figures over all of their games in the database (with --json: one JSON document)
  --alias NAME          another name of the same player (may be repeated); --alias A=B keeps
                        in the database that A is another name of player B
  --players [FILTER]    the database&apos;s players with their games (only those whose name holds FILTER)
  --repertoire PLAYER   the player&apos;s opening tree by position: moves, games, score, accuracy, mistakes
  --color white|black   with --repertoire: which colour (White by default)
  --depth N             with --repertoire: to N half-moves (12 by default)
  --since DATE          figures of the games from this date on (YYYY, YYYY-MM, YYYY-MM-DD)
  --until DATE          figures of the games up to this date
  --fetch SITE:NAME     fetch a player&apos;s new games from lichess (lichess:NAME) or chess.com
                        (chesscom:NAME) into a PGN file; may be repeated; with --all-games review them
  --fetch-to FILE       where the games are appended (by default ~/.local/share/ladyevid/games/SITE-NAME.pgn)
  --max N               at most N new games
  --speed LIST          only games of these speeds: bullet,blitz,rapid,classical,correspondence
  --version             the program&apos;s version
  -h, --help            this help
A value may also follow &quot;=&quot; (--nodes=3000); &quot;-&quot; for the game file reads it from standard input.
Exit codes: 0 done, 1 internal error, 2 invalid input, 3 a move of the game is illegal or ambiguous,
4 the engine is unavailable (did not start, quit or stopped answering), 5 an unreadable engine report,
6 analysis stopped (or the saved review is incomplete), 7 a file could not be written,
8 in a review of several games some games failed, 9 a site could not be reached or refused.</translation>
    </message>
    <message>
        <source>--repertoire: укажите имя игрока.</source>
        <translation>--repertoire: give the player&apos;s name.</translation>
    </message>
    <message>
        <source>--color принимает white или black, а не «%1».</source>
        <translation>--color takes white or black, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>полуходы</source>
        <translation>half-moves</translation>
    </message>
    <message>
        <source>--color и --depth — параметры --repertoire.</source>
        <translation>--color and --depth go with --repertoire.</translation>
    </message>
</context>
<context>
    <name>CliView</name>
    <message>
        <source>Анализ полухода %1 из %2...</source>
        <translation>Analysing half-move %1 of %2...</translation>
    </message>
</context>
<context>
    <name>CostWords</name>
    <message>
        <source>мат в %1 вместо мата в %2</source>
        <translation>mates in %1 where mate in %2 was there</translation>
    </message>
    <message>
        <source>упускает мат в %1</source>
        <translation>misses mate in %1</translation>
    </message>
    <message>
        <source>допускает мат в %1 (лучший ход оттягивал его до %2)</source>
        <translation>allows mate in %1 (the best move delays it to %2)</translation>
    </message>
    <message>
        <source>допускает мат в %1</source>
        <translation>allows mate in %1</translation>
    </message>
    <message>
        <source>упускает мат</source>
        <translation>misses a mate</translation>
    </message>
    <message>
        <source>потеря %1</source>
        <translation>loss %1</translation>
    </message>
</context>
<context>
    <name>DeeperLook</name>
    <message>
        <source>Подумав дольше (глубина %1): %2 — оценка %3</source>
        <translation>After a longer search (depth %1): %2, evaluation %3</translation>
    </message>
    <message>
        <source>Дальше ожидалось: %1</source>
        <translation>The expected continuation: %1</translation>
    </message>
    <message>
        <source>Движок не закончил ни одной глубины поиска: оценки нет.</source>
        <translation>The engine finished no search depth: there is no evaluation.</translation>
    </message>
</context>
<context>
    <name>EngineLink</name>
    <message>
        <source>Ошибка: Не удалось подключить шахматный движок!</source>
        <translation>Error: the chess engine could not be started!</translation>
    </message>
    <message>
        <source>Ошибка: Шахматный движок неожиданно прекратил работу!</source>
        <translation>Error: the chess engine quit unexpectedly!</translation>
    </message>
    <message>
        <source>Ошибка: Шахматный движок перестал отвечать и был остановлен!</source>
        <translation>Error: the chess engine stopped answering and was stopped!</translation>
    </message>
    <message>
        <source> Движок: «%1».</source>
        <translation> Engine: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Файл не найден: %1</source>
        <translation>File not found: %1</translation>
    </message>
    <message>
        <source>Файл «%1» нельзя запустить: это не программа или у неё нет права на исполнение.</source>
        <translation>The file &quot;%1&quot; cannot be run: it is not a program, or it lacks the permission to execute.</translation>
    </message>
    <message>
        <source>Ошибка: Шахматный движок написал в одном ответе больше 64 МБ и был остановлен!</source>
        <translation>Error: the chess engine wrote more than 64 MB in one answer and was stopped!</translation>
    </message>
</context>
<context>
    <name>EnginePanel</name>
    <message>
        <source>Движок</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source>Движок думает о показанной позиции, всё глубже (L)</source>
        <translation>The engine thinks on the position shown, ever deeper (L)</translation>
    </message>
    <message>
        <source>движок думает…</source>
        <translation>the engine is thinking…</translation>
    </message>
    <message>
        <source>движок закончил</source>
        <translation>the engine has finished</translation>
    </message>
    <message>
        <source>нет линий: L — движок подумает здесь</source>
        <translation>no lines: L — the engine will think here</translation>
    </message>
    <message>
        <source>из анализа</source>
        <translation>from the review</translation>
    </message>
</context>
<context>
    <name>EngineProbe</name>
    <message>
        <source>Программа «%1» не ответила «uciok» на команду «uci»: это не шахматный движок UCI.%2</source>
        <translation>The program &quot;%1&quot; did not answer &quot;uciok&quot; to &quot;uci&quot;: it is not a UCI chess engine.%2</translation>
    </message>
    <message>
        <source>(движок не назвал себя)</source>
        <translation>(the engine gave no name)</translation>
    </message>
</context>
<context>
    <name>EngineReport</name>
    <message>
        <source>«%1» не является целым числом. Строка движка: %2</source>
        <translation>&quot;%1&quot; is not a whole number. Engine line: %2</translation>
    </message>
    <message>
        <source>Строк отчёта движка пропущено: %1. %2</source>
        <translation>Engine report lines skipped: %1. %2</translation>
    </message>
    <message>
        <source>Движок пишет «score mate 0» (мат на доске) в строке отчёта с ходом; оценка взята как мат.</source>
        <translation>The engine writes &quot;score mate 0&quot; (mate on the board) in a report line with a move; the score is taken as a mate.</translation>
    </message>
</context>
<context>
    <name>EngineTranscript</name>
    <message>
        <source>Не удалось создать журнал движка «%1»: %2</source>
        <translation>Could not create the engine log &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Журнал движка «%1» записан не полностью: %2</source>
        <translation>The engine transcript &quot;%1&quot; was not written whole: %2</translation>
    </message>
</context>
<context>
    <name>EvalGraph</name>
    <message>
        <source>Шансы белых (%) после каждого хода; щелчок выбирает ход</source>
        <translation>White&apos;s winning chances (%) after each move; a click selects the move</translation>
    </message>
</context>
<context>
    <name>Fen</name>
    <message>
        <source>Неверная позиция FEN: %1.</source>
        <translation>Invalid FEN position: %1.</translation>
    </message>
    <message>
        <source>белых</source>
        <translation>White</translation>
    </message>
    <message>
        <source>чёрных</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>у %1 %2 пешек и %3 фигур с пешками: столько не бывает в партии</source>
        <translation>%1 has %2 pawns and %3 men in all: no game can have that many</translation>
    </message>
    <message>
        <source>королю стороны, которая ходит, шах от трёх фигур сразу</source>
        <translation>the king of the side to move is in check from three pieces at once</translation>
    </message>
    <message>
        <source>нужно восемь горизонталей, а их %1</source>
        <translation>eight ranks are needed, not %1</translation>
    </message>
    <message>
        <source>на %1-й горизонтали больше восьми полей</source>
        <translation>rank %1 has more than eight squares</translation>
    </message>
    <message>
        <source>пешка на %1-й горизонтали</source>
        <translation>a pawn on rank %1</translation>
    </message>
    <message>
        <source>знак «%1» в расстановке</source>
        <translation>the character &quot;%1&quot; in the placement</translation>
    </message>
    <message>
        <source>на %1-й горизонтали не восемь полей</source>
        <translation>rank %1 does not have eight squares</translation>
    </message>
    <message>
        <source>у каждой стороны должен быть ровно один король (белых: %1, чёрных: %2)</source>
        <translation>each side must have exactly one king (White: %1, Black: %2)</translation>
    </message>
    <message>
        <source>права на рокировку «%1»</source>
        <translation>castling rights &quot;%1&quot;</translation>
    </message>
    <message>
        <source>поле взятия на проходе «%1» не следует из последнего хода</source>
        <translation>the en passant square &quot;%1&quot; does not follow from the last move</translation>
    </message>
    <message>
        <source>счётчик полуходов «%1»</source>
        <translation>half-move clock &quot;%1&quot;</translation>
    </message>
    <message>
        <source>номер хода «%1»</source>
        <translation>move number &quot;%1&quot;</translation>
    </message>
    <message>
        <source>нужно шесть полей, а их %1</source>
        <translation>six fields are needed, not %1</translation>
    </message>
    <message>
        <source>очередь хода «%1» — нужно w или b</source>
        <translation>side to move &quot;%1&quot;: w or b is needed</translation>
    </message>
    <message>
        <source>король стороны, которая не ходит, под шахом</source>
        <translation>the king of the side not to move is in check</translation>
    </message>
</context>
<context>
    <name>Fetch</name>
    <message>
        <source>%1: новых партий %2...</source>
        <translation>%1: %2 new games...</translation>
    </message>
    <message>
        <source>%1: новых партий %2, в файле «%3».</source>
        <translation>%1: %2 new games, in &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>%1: загрузка прервалась (%2): целые партии сохранены, остальные придут при следующем запуске.</source>
        <translation>%1: the download was cut (%2): the whole games are kept, the rest will come on the next run.</translation>
    </message>
    <message>
        <source>Не удалось прочитать «%1»: %2.</source>
        <translation>Could not read &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Не удалось записать «%1»: %2.</source>
        <translation>Could not write &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>%1: на сайте нет такого игрока.</source>
        <translation>%1: the site has no such player.</translation>
    </message>
    <message>
        <source>%1: учётная запись закрыта.</source>
        <translation>%1: the account is closed.</translation>
    </message>
    <message>
        <source>%1: сайт просит подождать (слишком много запросов); попробуйте позже.</source>
        <translation>%1: the site asks to wait (too many requests); try again later.</translation>
    </message>
    <message>
        <source>%1: сайт ответил кодом %2.</source>
        <translation>%1: the site answered with code %2.</translation>
    </message>
    <message>
        <source>Сайт %1 недоступен: %2.</source>
        <translation>The site %1 cannot be reached: %2.</translation>
    </message>
    <message>
        <source>--fetch принимает lichess:ИМЯ или chesscom:ИМЯ, а не «%1».</source>
        <translation>--fetch takes lichess:NAME or chesscom:NAME, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Имя игрока на сайте — буквы, цифры, «-» и «_», а не «%1».</source>
        <translation>A player&apos;s name on a site is letters, digits, &quot;-&quot; and &quot;_&quot;, not &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>FetchDialog</name>
    <message>
        <source>Партии с сайта</source>
        <translation>Games from the sites</translation>
    </message>
    <message>
        <source>Учётные записи (lichess:ИМЯ, chesscom:ИМЯ через запятую):</source>
        <translation>Accounts (lichess:NAME, chesscom:NAME, separated by commas):</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Fetch</translation>
    </message>
    <message>
        <source>Статистика игрока</source>
        <translation>Player statistics</translation>
    </message>
    <message>
        <source>Укажите хотя бы одну учётную запись.</source>
        <translation>Give at least one account.</translation>
    </message>
    <message>
        <source>Загрузка партий…</source>
        <translation>Fetching the games…</translation>
    </message>
    <message>
        <source>Новые партии не разобраны: рядом с окном нет программы ladyevid-cli, или в настройках выбрано не сохранять анализы.</source>
        <translation>The new games were not reviewed: there is no ladyevid-cli beside the window, or the settings keep no reviews.</translation>
    </message>
    <message>
        <source>Разбор новых партий в фоне: %1…</source>
        <translation>Reviewing the new games in the background: %1…</translation>
    </message>
    <message>
        <source>Новые партии разобраны и сохранены в базе анализов.</source>
        <translation>The new games are reviewed and kept in the review database.</translation>
    </message>
    <message>
        <source>Разбор закончился с кодом %1: %2</source>
        <translation>The review ended with code %1: %2</translation>
    </message>
</context>
<context>
    <name>FileWrite</name>
    <message>
        <source>Не удалось записать файл «%1»: %2</source>
        <translation>Could not write the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>это папка.</source>
        <translation>it is a folder.</translation>
    </message>
    <message>
        <source>нет папки «%1».</source>
        <translation>there is no folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>в папку «%1» нельзя записывать.</source>
        <translation>the folder &quot;%1&quot; cannot be written to.</translation>
    </message>
    <message>
        <source>Файл «%1» не перезаписан: анализ не завершён, а в файле больше, чем получено сейчас.</source>
        <translation>The file &quot;%1&quot; was not overwritten: the analysis is unfinished and the file holds more than this run produced.</translation>
    </message>
</context>
<context>
    <name>GameChooser</name>
    <message>
        <source>Партии файла</source>
        <translation>Games of the file</translation>
    </message>
    <message>
        <source>Отбор: игрок, событие, дата, результат...</source>
        <translation>Filter: player, event, date, result...</translation>
    </message>
    <message>
        <source>Белые</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Эло</source>
        <translation>Elo</translation>
    </message>
    <message>
        <source>Чёрные</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>ECO/Дебют</source>
        <translation>ECO/Opening</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Событие</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Полуходов</source>
        <translation>Half-moves</translation>
    </message>
</context>
<context>
    <name>GameFile</name>
    <message>
        <source>Укажите путь к файлу с сыгранной партией в формате *.pgn</source>
        <translation>Give the path of a played game in a *.pgn file</translation>
    </message>
    <message>
        <source>В партии нет ни одного хода: анализировать нечего.</source>
        <translation>The game has no moves: there is nothing to analyse.</translation>
    </message>
    <message>
        <source>В файле партий: %1. Партии номер %2 в нём нет.</source>
        <translation>The file has %1 games. There is no game number %2.</translation>
    </message>
    <message>
        <source>Партия %1: %2</source>
        <translation>Game %1: %2</translation>
    </message>
    <message>
        <source>её текста</source>
        <translation>its text</translation>
    </message>
    <message>
        <source>файла</source>
        <translation>the file</translation>
    </message>
    <message>
        <source>Идёт анализ.</source>
        <translation>An analysis is running.</translation>
    </message>
    <message>
        <source>Партия %1: права на рокировку «%2» из тега FEN не подходят к расстановке (король или ладья не на своём поле) и не учитываются.</source>
        <translation>Game %1: the castling rights &quot;%2&quot; of the FEN tag do not fit the position (king or rook not on its square) and are ignored.</translation>
    </message>
    <message>
        <source>Партия %1 не похожа на партию в формате PGN: в ней нет тегов, а «%2» — не ход.</source>
        <translation>Game %1 does not look like a PGN game: it has no tags, and &quot;%2&quot; is not a move.</translation>
    </message>
    <message>
        <source>вариант шахмат «%1» не поддерживается, разбираются обычные шахматы и шахматы Фишера (Chess960).</source>
        <translation>the variant &quot;%1&quot; is not supported; standard chess and Chess960 are.</translation>
    </message>
    <message>
        <source>у партии в шахматы Фишера нет начальной позиции (тега FEN).</source>
        <translation>the Chess960 game has no starting position (FEN tag).</translation>
    </message>
    <message>
        <source>в её тексте нулевой байт (строка %1 %2), а PGN — текстовый формат: партия повреждена и не читается.</source>
        <translation>a NUL byte (0x00) in its text (line %1 of %2), and PGN is a text format: the game is damaged and cannot be read.</translation>
    </message>
    <message>
        <source>ход %1%2 — нулевой ход (пропуск хода). Партии с нулевыми ходами в основной линии не разбираются; в вариантах они не мешают.</source>
        <translation>move %1%2 is a null move (a passed turn). Games with null moves in the main line are not reviewed; in variations they do no harm.</translation>
    </message>
</context>
<context>
    <name>GameIndex</name>
    <message>
        <source>%1. %2, %3, %4, %5, %6 п/х</source>
        <translation>%1. %2, %3, %4, %5, %6 half-moves</translation>
    </message>
</context>
<context>
    <name>GameInput</name>
    <message>
        <source>Не удалось прочитать стандартный ввод: %1</source>
        <translation>Could not read standard input: %1</translation>
    </message>
    <message>
        <source>стандартный ввод</source>
        <translation>standard input</translation>
    </message>
</context>
<context>
    <name>HtmlReport</name>
    <message>
        <source>К началу партии (Home)</source>
        <translation>To the start of the game (Home)</translation>
    </message>
    <message>
        <source>Предыдущий полуход (←)</source>
        <translation>Previous half-move (←)</translation>
    </message>
    <message>
        <source>Следующий полуход (→)</source>
        <translation>Next half-move (→)</translation>
    </message>
    <message>
        <source>К концу партии (End)</source>
        <translation>To the end of the game (End)</translation>
    </message>
    <message>
        <source>Перевернуть доску</source>
        <translation>Turn the board</translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation>Evaluation</translation>
    </message>
    <message>
        <source>Глубина</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Движок ожидал</source>
        <translation>The engine expected</translation>
    </message>
    <message>
        <source>книжный ход</source>
        <translation>book move</translation>
    </message>
    <message>
        <source>Начальная позиция. Выберите ход в списке или на графике.</source>
        <translation>The starting position. Choose a move in the list or on the graph.</translation>
    </message>
    <message>
        <source>Этот полуход не проанализирован.</source>
        <translation>This half-move was not analysed.</translation>
    </message>
    <message>
        <source>Следующий такой ход</source>
        <translation>The next such move</translation>
    </message>
    <message>
        <source>← → — ход назад и вперёд, Home и End — начало и конец партии.</source>
        <translation>← → step back and forward, Home and End go to the start and the end of the game.</translation>
    </message>
    <message>
        <source>Доска</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Оценка по ходам (за белых)</source>
        <translation>Evaluation by move (White&apos;s view)</translation>
    </message>
    <message>
        <source>Разбор партии: %1</source>
        <translation>Game review: %1</translation>
    </message>
    <message>
        <source>Доска, ходы и оценки этой страницы показывает её сценарий: разрешите его в браузере.</source>
        <translation>The board, moves and evaluations of this page are shown by its script: allow it in the browser.</translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Разбор партий: %1</source>
        <translation>Games reviewed: %1</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Партия</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Событие</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Точность белых</source>
        <translation>White&apos;s accuracy</translation>
    </message>
    <message>
        <source>Точность чёрных</source>
        <translation>Black&apos;s accuracy</translation>
    </message>
    <message>
        <source>Полуходов</source>
        <translation>Half-moves</translation>
    </message>
</context>
<context>
    <name>Inflate</name>
    <message>
        <source>нет сжатых данных</source>
        <translation>no compressed data</translation>
    </message>
    <message>
        <source>не удалось начать распаковку</source>
        <translation>decompression could not start</translation>
    </message>
    <message>
        <source>распакованные данные больше %1 МиБ</source>
        <translation>the decompressed data exceed %1 MiB</translation>
    </message>
    <message>
        <source>сжатые данные обрезаны</source>
        <translation>the compressed data are cut short</translation>
    </message>
    <message>
        <source>сжатые данные повреждены</source>
        <translation>the compressed data are damaged</translation>
    </message>
</context>
<context>
    <name>Insights</name>
    <message>
        <source>дебют</source>
        <translation>opening</translation>
    </message>
    <message>
        <source>миттельшпиль</source>
        <translation>middlegame</translation>
    </message>
    <message>
        <source>эндшпиль</source>
        <translation>endgame</translation>
    </message>
    <message>
        <source>больше 5 минут</source>
        <translation>over 5 minutes</translation>
    </message>
    <message>
        <source>от 1 до 5 минут</source>
        <translation>1 to 5 minutes</translation>
    </message>
    <message>
        <source>меньше минуты</source>
        <translation>under a minute</translation>
    </message>
    <message>
        <source>Игрок: %1</source>
        <translation>Player: %1</translation>
    </message>
    <message>
        <source>Партий: %1 (выиграно %2, ничьих %3, проиграно %4)</source>
        <translation>Games: %1 (won %2, drawn %3, lost %4)</translation>
    </message>
    <message>
        <source>Точность: %1 %, средняя потеря: %2</source>
        <translation>Accuracy: %1 %, average loss: %2</translation>
    </message>
    <message>
        <source>По месяцам:</source>
        <translation>By month:</translation>
    </message>
    <message>
        <source>По стадиям (точность, ошибок на 100 ходов):</source>
        <translation>By phase (accuracy, mistakes per 100 moves):</translation>
    </message>
    <message>
        <source>ходов: %1</source>
        <translation>moves: %1</translation>
    </message>
    <message>
        <source>По времени на часах (ошибок на 100 ходов):</source>
        <translation>By the time on the clock (mistakes per 100 moves):</translation>
    </message>
    <message>
        <source>По дебютам:</source>
        <translation>By opening:</translation>
    </message>
    <message>
        <source>белыми</source>
        <translation>as White</translation>
    </message>
    <message>
        <source>чёрными</source>
        <translation>as Black</translation>
    </message>
    <message>
        <source>Самые дорогие ошибки:</source>
        <translation>The costliest mistakes:</translation>
    </message>
    <message>
        <source>Из них с датой, известной не до дня, которая может быть и вне заданных дат: %1.</source>
        <translation>Of these, games whose date, not known to the day, may also lie outside the dates asked for: %1.</translation>
    </message>
    <message>
        <source>По цвету (партий, очков, точность):</source>
        <translation>By colour (games, score, accuracy):</translation>
    </message>
    <message>
        <source>По темпу:</source>
        <translation>By speed:</translation>
    </message>
    <message>
        <source>По результату:</source>
        <translation>By result:</translation>
    </message>
    <message>
        <source>По рейтингу соперника:</source>
        <translation>By the opponent&apos;s rating:</translation>
    </message>
    <message>
        <source>Свой рейтинг по месяцам:</source>
        <translation>Own rating by month:</translation>
    </message>
    <message>
        <source>На 100 ходов: неточностей %1, ошибок %2, грубых ошибок %3 (ходов: %4)</source>
        <translation>Per 100 moves: inaccuracies %1, mistakes %2, blunders %3 (moves: %4)</translation>
    </message>
    <message>
        <source>меньше 5 секунд</source>
        <translation>under 5 seconds</translation>
    </message>
    <message>
        <source>от 5 до 30 секунд</source>
        <translation>5 to 30 seconds</translation>
    </message>
    <message>
        <source>от 30 секунд до 2 минут</source>
        <translation>30 seconds to 2 minutes</translation>
    </message>
    <message>
        <source>больше 2 минут</source>
        <translation>over 2 minutes</translation>
    </message>
    <message>
        <source>По времени на ход (ошибок на 100 ходов):</source>
        <translation>By the time a move took (mistakes per 100 moves):</translation>
    </message>
</context>
<context>
    <name>InsightsDialog</name>
    <message>
        <source>Статистика игрока</source>
        <translation>Player statistics</translation>
    </message>
    <message>
        <source>%1 (партий: %2)</source>
        <translation>%1 (games: %2)</translation>
    </message>
    <message>
        <source>Дебют</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Партий</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Очков за партию</source>
        <translation>Points per game</translation>
    </message>
    <message>
        <source>Точность</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Потеря</source>
        <translation>Loss</translation>
    </message>
    <message>
        <source>Партия</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Двойной щелчок открывает партию на этом ходе</source>
        <translation>A double click opens the game at this move</translation>
    </message>
    <message>
        <source>В базе нет партий этого игрока.</source>
        <translation>The database holds no game of this player.</translation>
    </message>
    <message>
        <source>Партий: %1 (+%2 =%3 −%4), точность %5 %, средняя потеря %6</source>
        <translation>Games: %1 (+%2 =%3 −%4), accuracy %5 %, average loss %6</translation>
    </message>
    <message>
        <source>Точность по месяцам</source>
        <translation>Accuracy by month</translation>
    </message>
    <message>
        <source>точность, %</source>
        <translation>accuracy, %</translation>
    </message>
    <message>
        <source>По стадиям партии</source>
        <translation>By phase of the game</translation>
    </message>
    <message>
        <source>ошибок на 100 ходов</source>
        <translation>mistakes per 100 moves</translation>
    </message>
    <message>
        <source>дебют</source>
        <translation>opening</translation>
    </message>
    <message>
        <source>миттельшпиль</source>
        <translation>middlegame</translation>
    </message>
    <message>
        <source>эндшпиль</source>
        <translation>endgame</translation>
    </message>
    <message>
        <source>белые</source>
        <translation>White</translation>
    </message>
    <message>
        <source>чёрные</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>В базе анализов «%1» ещё нет партий: она пополняется законченными анализами.</source>
        <translation>The review database &quot;%1&quot; holds no game yet: completed reviews go into it.</translation>
    </message>
    <message>
        <source>Учиться на этих ошибках</source>
        <translation>Learn from these mistakes</translation>
    </message>
    <message>
        <source>белыми</source>
        <translation>as White</translation>
    </message>
    <message>
        <source>чёрными</source>
        <translation>as Black</translation>
    </message>
    <message>
        <source>выигранные</source>
        <translation>won</translation>
    </message>
    <message>
        <source>ничьи</source>
        <translation>drawn</translation>
    </message>
    <message>
        <source>проигранные</source>
        <translation>lost</translation>
    </message>
    <message>
        <source>неизвестно</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Объединить игроков</source>
        <translation>Join players</translation>
    </message>
    <message>
        <source>Тот же игрок под другим именем:</source>
        <translation>The same player under another name:</translation>
    </message>
    <message>
        <source>Партии</source>
        <translation>Games of</translation>
    </message>
    <message>
        <source>Объединить с…</source>
        <translation>Join with…</translation>
    </message>
    <message>
        <source>Репертуар</source>
        <translation>Repertoire</translation>
    </message>
    <message>
        <source>По темпу</source>
        <translation>By speed</translation>
    </message>
    <message>
        <source>очков, %</source>
        <translation>score, %</translation>
    </message>
    <message>
        <source>По цвету</source>
        <translation>By colour</translation>
    </message>
    <message>
        <source>По результату</source>
        <translation>By result</translation>
    </message>
    <message>
        <source>По рейтингу соперника</source>
        <translation>By the opponent&apos;s rating</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Ладьевид</source>
        <translation>Ladyevid</translation>
    </message>
    <message>
        <source>Сохранённый анализ неполон: в нём %1 из %2 полуходов партии (--continue доанализирует остальные).</source>
        <translation>The saved review is incomplete: it has %1 of the game&apos;s %2 half-moves (--continue analyses the rest).</translation>
    </message>
    <message>
        <source>Внутренняя ошибка: %1</source>
        <translation>Internal error: %1</translation>
    </message>
    <message>
        <source>Не удалось записать временный файл: %1.</source>
        <translation>Could not write a temporary file: %1.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Ладьевид v1.2</source>
        <translation>Ladyevid v1.2</translation>
    </message>
    <message>
        <source>Партии и анализы (*.pgn *.ladyevid);;Партии PGN (*.pgn);;Анализы (*.ladyevid);;Все файлы (*)</source>
        <translation>Games and reviews (*.pgn *.ladyevid);;PGN games (*.pgn);;Reviews (*.ladyevid);;All files (*)</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить анализ...</source>
        <translation>Save review...</translation>
    </message>
    <message>
        <source>Сохранить PGN...</source>
        <translation>Save PGN...</translation>
    </message>
    <message>
        <source>Партии...</source>
        <translation>Games...</translation>
    </message>
    <message>
        <source>Выбрать другую партию этого файла</source>
        <translation>Choose another game of this file</translation>
    </message>
    <message>
        <source>Открыть...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Открыть партию или сохранённый анализ (Ctrl+O)</source>
        <translation>Open a game or a saved review (Ctrl+O)</translation>
    </message>
    <message>
        <source>Анализ</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Стоп!</source>
        <translation>Stop!</translation>
    </message>
    <message>
        <source>1 сек/ход</source>
        <translation>1 s/move</translation>
    </message>
    <message>
        <source>2 сек/ход</source>
        <translation>2 s/move</translation>
    </message>
    <message>
        <source>3 сек/ход</source>
        <translation>3 s/move</translation>
    </message>
    <message>
        <source>Настройки...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>Перевернуть доску</source>
        <translation>Flip the board</translation>
    </message>
    <message>
        <source>%1 узлов/ход</source>
        <translation>%1 nodes/move</translation>
    </message>
    <message>
        <source>%1 мс/ход</source>
        <translation>%1 ms/move</translation>
    </message>
    <message>
        <source>Сохранить анализ</source>
        <translation>Save review</translation>
    </message>
    <message>
        <source>Анализы (*.ladyevid)</source>
        <translation>Reviews (*.ladyevid)</translation>
    </message>
    <message>
        <source>Сохранить PGN</source>
        <translation>Save PGN</translation>
    </message>
    <message>
        <source>Партии PGN (*.pgn)</source>
        <translation>PGN games (*.pgn)</translation>
    </message>
    <message>
        <source>Анализ партии не сохранён. Сохранить его?</source>
        <translation>The review of the game is not saved. Save it?</translation>
    </message>
    <message>
        <source>Анализ остановлен на ходе %1. Продолжить с него?
«Нет» — начать анализ заново.</source>
        <translation>The analysis stopped at move %1. Continue from there?
&quot;No&quot; starts the analysis again.</translation>
    </message>
    <message>
        <source>Остановка после этого хода…</source>
        <translation>Stopping after this move…</translation>
    </message>
    <message>
        <source>Дебют: </source>
        <translation>Opening: </translation>
    </message>
    <message>
        <source>Учиться на ошибках</source>
        <translation>Learn from mistakes</translation>
    </message>
    <message>
        <source>Найти заново лучшие ходы там, где игрок ошибся</source>
        <translation>Find the better moves where a player went wrong</translation>
    </message>
    <message>
        <source>Подумать дольше</source>
        <translation>Think longer</translation>
    </message>
    <message>
        <source>Движок ищет дольше в позиции после хода, опробованного на доске</source>
        <translation>The engine searches longer in the position after the move tried on the board</translation>
    </message>
    <message>
        <source>Движок выбирается в «%1», поле «%2».</source>
        <translation>The engine is chosen in &quot;%1&quot;, field &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Страница (HTML)</source>
        <translation>Page (HTML)</translation>
    </message>
    <message>
        <source>Сохранить страницу</source>
        <translation>Save the page</translation>
    </message>
    <message>
        <source>Страницы HTML (*.html)</source>
        <translation>HTML pages (*.html)</translation>
    </message>
    <message>
        <source>Предыдущая ошибка (P)</source>
        <translation>Previous mistake (P)</translation>
    </message>
    <message>
        <source>Следующая ошибка (N)</source>
        <translation>Next mistake (N)</translation>
    </message>
    <message>
        <source>Новый язык появится при следующем запуске программы.</source>
        <translation>The new language shows at the next start of the program.</translation>
    </message>
    <message>
        <source>Записано: %1</source>
        <translation>Written: %1</translation>
    </message>
    <message>
        <source>Статистика игрока</source>
        <translation>Player statistics</translation>
    </message>
    <message>
        <source>Где игрок теряет очки по всем его партиям в базе анализов</source>
        <translation>Where the player loses points, over all of their games in the review database</translation>
    </message>
    <message>
        <source>(из базы анализов)</source>
        <translation>(from the review database)</translation>
    </message>
    <message>
        <source>Партии с сайта…</source>
        <translation>Games from the sites…</translation>
    </message>
    <message>
        <source>Новые партии игрока с lichess и chess.com: загрузить, разобрать, статистика</source>
        <translation>A player&apos;s new games from lichess and chess.com: fetch, review, statistics</translation>
    </message>
    <message>
        <source>В буфере обмена нет ни партии PGN, ни позиции FEN.</source>
        <translation>The clipboard holds neither a PGN game nor a FEN position.</translation>
    </message>
    <message>
        <source>(из буфера обмена)</source>
        <translation>(from the clipboard)</translation>
    </message>
    <message>
        <source>Недавние файлы</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>(нет недавних файлов)</source>
        <translation>(no recent files)</translation>
    </message>
    <message>
        <source>Файла «%1» больше нет.</source>
        <translation>The file &quot;%1&quot; is no longer there.</translation>
    </message>
    <message>
        <source>линии скрыты во время тренировки</source>
        <translation>lines hidden during a training</translation>
    </message>
    <message>
        <source>во время анализа движок занят</source>
        <translation>the engine is busy with the review</translation>
    </message>
    <message>
        <source>Сначала сыграйте вариант на доске: ход из позиции партии, затем следующие.</source>
        <translation>First play a line on the board: a move from a position of the game, then the next ones.</translation>
    </message>
    <message>
        <source>Клавиши:
←, → — ход назад, вперёд; Home, End — к началу, к концу
N, P — следующая, предыдущая ошибка
F — повернуть доску
L — движок думает о показанной позиции (или перестаёт)
Ход на доске начинает вариант, следующие ходы продолжают его; ←, → — по варианту, Esc — к партии, Ctrl+K — записать вариант в партию (он войдёт в PGN)
Ctrl+O — открыть партию
Ctrl+V — открыть партию PGN или позицию FEN из буфера обмена
Ctrl+Shift+C — копировать позицию (FEN)
Ctrl+Alt+C — копировать партию с анализом (PGN)
Ctrl+Q — выйти
F1 — эти клавиши; все действия с их клавишами — и в меню</source>
        <translation>Keys:
←, → — a move back, forward; Home, End — to the start, to the end
N, P — the next, the previous mistake
F — turn the board
L — the engine thinks on the position shown (or stops)
A move on the board starts a line, the next moves go on with it; ←, → — through the line, Esc — back to the game, Ctrl+K — keep the line in the game (it goes into the PGN)
Ctrl+O — open a game
Ctrl+V — open a PGN game or a FEN position from the clipboard
Ctrl+Shift+C — copy the position (FEN)
Ctrl+Alt+C — copy the game with its review (PGN)
Ctrl+Q — quit
F1 — these keys; every action with its key is in the menu too</translation>
    </message>
</context>
<context>
    <name>MotifWords</name>
    <message>
        <source>король</source>
        <translation>king</translation>
    </message>
    <message>
        <source>ферзь</source>
        <translation>queen</translation>
    </message>
    <message>
        <source>ладья</source>
        <translation>rook</translation>
    </message>
    <message>
        <source>слон</source>
        <translation>bishop</translation>
    </message>
    <message>
        <source>конь</source>
        <translation>knight</translation>
    </message>
    <message>
        <source>пешка</source>
        <translation>pawn</translation>
    </message>
    <message>
        <source>короля</source>
        <translation>king</translation>
    </message>
    <message>
        <source>ферзя</source>
        <translation>queen</translation>
    </message>
    <message>
        <source>ладью</source>
        <translation>rook</translation>
    </message>
    <message>
        <source>слона</source>
        <translation>bishop</translation>
    </message>
    <message>
        <source>коня</source>
        <translation>knight</translation>
    </message>
    <message>
        <source>пешку</source>
        <translation>pawn</translation>
    </message>
    <message>
        <source>королём</source>
        <translation>king</translation>
    </message>
    <message>
        <source>ферзём</source>
        <translation>queen</translation>
    </message>
    <message>
        <source>ладьёй</source>
        <translation>rook</translation>
    </message>
    <message>
        <source>слоном</source>
        <translation>bishop</translation>
    </message>
    <message>
        <source>конём</source>
        <translation>knight</translation>
    </message>
    <message>
        <source>пешкой</source>
        <translation>pawn</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>the %1 on %2</translation>
    </message>
    <message>
        <source> и </source>
        <translation> and </translation>
    </message>
</context>
<context>
    <name>MoveAssessment</name>
    <message>
        <source>Ничейная позиция</source>
        <translation>A drawn position</translation>
    </message>
    <message>
        <source>Спокойная равная позиция</source>
        <translation>A quiet, equal position</translation>
    </message>
    <message>
        <source>Равная обоюдоострая борьба</source>
        <translation>An equal, double-edged fight</translation>
    </message>
    <message>
        <source>Позиция неясная</source>
        <translation>An unclear position</translation>
    </message>
    <message>
        <source>У белых небольшое преимущество</source>
        <translation>White is slightly better</translation>
    </message>
    <message>
        <source>У черных небольшое преимущество</source>
        <translation>Black is slightly better</translation>
    </message>
    <message>
        <source>У белых умеренное преимущество</source>
        <translation>White is clearly better</translation>
    </message>
    <message>
        <source>У черных умеренное преимущество</source>
        <translation>Black is clearly better</translation>
    </message>
    <message>
        <source>У белых решающее преимущество</source>
        <translation>White has a decisive advantage</translation>
    </message>
    <message>
        <source>У черных решающее преимущество</source>
        <translation>Black has a decisive advantage</translation>
    </message>
    <message>
        <source>Черные могут сдаваться</source>
        <translation>Black could resign</translation>
    </message>
    <message>
        <source>Белые могут сдаваться</source>
        <translation>White could resign</translation>
    </message>
    <message>
        <source>Инициатива у белых</source>
        <translation>White has the initiative</translation>
    </message>
    <message>
        <source>Инициатива у черных</source>
        <translation>Black has the initiative</translation>
    </message>
    <message>
        <source>У белых устойчивая инициатива</source>
        <translation>White has a lasting initiative</translation>
    </message>
    <message>
        <source>У черных устойчивая инициатива</source>
        <translation>Black has a lasting initiative</translation>
    </message>
    <message>
        <source>Белые атакуют</source>
        <translation>White is attacking</translation>
    </message>
    <message>
        <source>Черные атакуют</source>
        <translation>Black is attacking</translation>
    </message>
    <message>
        <source>Белые сыграли в дебюте очень слабо</source>
        <translation>White played the opening very poorly</translation>
    </message>
    <message>
        <source>Черные сыграли в дебюте очень слабо</source>
        <translation>Black played the opening very poorly</translation>
    </message>
    <message>
        <source>Белые слабо сыграли в дебюте</source>
        <translation>White played the opening poorly</translation>
    </message>
    <message>
        <source>Черные слабо сыграли в дебюте</source>
        <translation>Black played the opening poorly</translation>
    </message>
    <message>
        <source>Белые хорошо сыграли в дебюте</source>
        <translation>White played the opening well</translation>
    </message>
    <message>
        <source>Черные хорошо сыграли в дебюте</source>
        <translation>Black played the opening well</translation>
    </message>
    <message>
        <source>Белые сыграли в дебюте очень хорошо</source>
        <translation>White played the opening very well</translation>
    </message>
    <message>
        <source>Черные сыграли в дебюте очень хорошо</source>
        <translation>Black played the opening very well</translation>
    </message>
    <message>
        <source>У белых небольшое преимущество в пространстве, </source>
        <translation>White has slightly more space, </translation>
    </message>
    <message>
        <source>У чёрных небольшое преимущество в пространстве, </source>
        <translation>Black has slightly more space, </translation>
    </message>
    <message>
        <source>У белых умеренное преимущество в пространстве, </source>
        <translation>White has clearly more space, </translation>
    </message>
    <message>
        <source>У чёрных умеренное преимущество в пространстве, </source>
        <translation>Black has clearly more space, </translation>
    </message>
    <message>
        <source>У белых решающее преимущество в пространстве, </source>
        <translation>White has a decisive space advantage, </translation>
    </message>
    <message>
        <source>У чёрных решающее преимущество в пространстве, </source>
        <translation>Black has a decisive space advantage, </translation>
    </message>
</context>
<context>
    <name>MoveDetails</name>
    <message>
        <source>Лучший ход при </source>
        <translation>Best move at </translation>
    </message>
    <message>
        <source> п/х, оценка была: </source>
        <translation> plies, its evaluation was: </translation>
    </message>
    <message>
        <source>Оценка: </source>
        <translation>Evaluation: </translation>
    </message>
    <message>
        <source>Глубина анализа: </source>
        <translation>Search depth: </translation>
    </message>
    <message>
        <source> п/x</source>
        <translation> plies</translation>
    </message>
    <message>
        <source>Первая оценка (при 1 п/х): </source>
        <translation>First evaluation (at 1 ply): </translation>
    </message>
    <message>
        <source>Это лучший ход в данной позиции!</source>
        <translation>This is the best move in the position!</translation>
    </message>
    <message>
        <source>Ожидалось: </source>
        <translation>Expected: </translation>
    </message>
    <message>
        <source>Первая мысль: </source>
        <translation>First thought: </translation>
    </message>
    <message>
        <source>Теперь ожидается: </source>
        <translation>Now expected: </translation>
    </message>
    <message>
        <source> (оценка для белых)</source>
        <translation> (White&apos;s view)</translation>
    </message>
    <message>
        <source> (оценка для чёрных)</source>
        <translation> (Black&apos;s view)</translation>
    </message>
</context>
<context>
    <name>MoveLabel</name>
    <message>
        <source>хороший ход</source>
        <translation>a good move</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>a mistake</translation>
    </message>
    <message>
        <source>блестящий ход</source>
        <translation>a brilliant move</translation>
    </message>
    <message>
        <source>грубая ошибка</source>
        <translation>a blunder</translation>
    </message>
    <message>
        <source>интересный ход</source>
        <translation>an interesting move</translation>
    </message>
    <message>
        <source>сомнительный ход</source>
        <translation>a dubious move</translation>
    </message>
    <message>
        <source>явно сильнейший ход</source>
        <translation>clearly the best move</translation>
    </message>
    <message>
        <source>единственный ход</source>
        <translation>the only move</translation>
    </message>
    <message>
        <source>худший ход в позиции</source>
        <translation>the worst move in the position</translation>
    </message>
    <message>
        <source>Упущено</source>
        <translation>Miss</translation>
    </message>
    <message>
        <source>упущено: ошибка соперника осталась ненаказанной</source>
        <translation>missed: the opponent&apos;s mistake went unpunished</translation>
    </message>
</context>
<context>
    <name>MoveText</name>
    <message>
        <source>Комментарий «{», открытый в строке %1, не закрыт до начала следующей партии (строка %2); следующие партии читаются.</source>
        <translation>The comment &quot;{&quot; opened on line %1 is not closed before the next game begins (line %2); the following games are read.</translation>
    </message>
    <message>
        <source>Комментарий «{», открытый в строке %1, не закрыт до конца файла.</source>
        <translation>The comment &quot;{&quot; opened on line %1 is not closed by the end of the file.</translation>
    </message>
    <message>
        <source>Вариант «(», открытый в строке %1, не закрыт до конца файла.</source>
        <translation>The variation &quot;(&quot; opened on line %1 is not closed by the end of the file.</translation>
    </message>
    <message>
        <source>Вариант «(», открытый в строке %1, не закрыт до начала следующей партии (строка %2); следующие партии читаются.</source>
        <translation>The variation &quot;(&quot; opened on line %1 is not closed before the next game starts (line %2); the games after it are read.</translation>
    </message>
</context>
<context>
    <name>MoveTrial</name>
    <message>
        <source>Эта позиция не проанализирована: оценку хода даст анализ.</source>
        <translation>This position is not analysed: an analysis will judge the move.</translation>
    </message>
    <message>
        <source>Ферзь</source>
        <translation>Queen</translation>
    </message>
    <message>
        <source>Ладья</source>
        <translation>Rook</translation>
    </message>
    <message>
        <source>Слон</source>
        <translation>Bishop</translation>
    </message>
    <message>
        <source>Конь</source>
        <translation>Knight</translation>
    </message>
    <message>
        <source>Превратить пешку в:</source>
        <translation>Promote the pawn to:</translation>
    </message>
    <message>
        <source>Движок думает…</source>
        <translation>The engine is thinking…</translation>
    </message>
    <message>
        <source>Вариант после последнего хода партии в PGN не войдёт.</source>
        <translation>A line after the last move of the game cannot go into the PGN.</translation>
    </message>
    <message>
        <source>Вариант %1 записан в партию: он войдёт в PGN.</source>
        <translation>The line %1 is kept in the game: it goes into the PGN.</translation>
    </message>
    <message>
        <source>Вариант: %1 (←, → — по варианту, Esc — к партии, Ctrl+K — записать в партию; оценку даёт движок: L)</source>
        <translation>Line: %1 (←, → — through the line, Esc — back to the game, Ctrl+K — keep it in the game; the engine gives its evaluation: L)</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>Не достаточно данных для воспроизведения позиции! Возможно, анализ был прерван раньше времени.</source>
        <translation>Not enough data to show the position! Perhaps the analysis was stopped early.</translation>
    </message>
</context>
<context>
    <name>OpeningBook</name>
    <message>
        <source>В файле классификации дебютов %1 нет ни одной читаемой линии.</source>
        <translation>The opening classification file %1 has no readable line.</translation>
    </message>
    <message>
        <source>Дебюты не будут названы, книжные ходы не будут отмечены: %1 (классификация дебютов берётся из пакета pgn-extract).</source>
        <translation>Openings will not be named and book moves not marked: %1 (the opening classification comes with the pgn-extract package).</translation>
    </message>
</context>
<context>
    <name>OutputFiles</name>
    <message>
        <source>%1 %2: это тот же файл, что читается («%3»); он не будет перезаписан.</source>
        <translation>%1 %2: this is the file being read (&quot;%3&quot;); it will not be overwritten.</translation>
    </message>
    <message>
        <source>%1 %2 и %3 %4 называют один файл: одно записалось бы поверх другого.</source>
        <translation>%1 %2 and %3 %4 name one file: one would be written over the other.</translation>
    </message>
</context>
<context>
    <name>PgnExport</name>
    <message>
        <source>Статистика. </source>
        <translation>Statistics. </translation>
    </message>
    <message>
        <source>Ладьевид</source>
        <translation>Ladyevid</translation>
    </message>
    <message>
        <source>%1 — %2, %3 — %4.</source>
        <translation>%1 — %2, %3 — %4.</translation>
    </message>
</context>
<context>
    <name>PgnTags</name>
    <message>
        <source>Игрок 1</source>
        <translation>Player 1</translation>
    </message>
    <message>
        <source>Игрок 2</source>
        <translation>Player 2</translation>
    </message>
    <message>
        <source>[Событие неизвестно]</source>
        <translation>[Event unknown]</translation>
    </message>
    <message>
        <source>[Место неизвестно]</source>
        <translation>[Site unknown]</translation>
    </message>
    <message>
        <source>[Дата неизвестна]</source>
        <translation>[Date unknown]</translation>
    </message>
</context>
<context>
    <name>Repertoire</name>
    <message>
        <source>партий %1, очков %2 %</source>
        <translation>games %1, score %2 %</translation>
    </message>
    <message>
        <source>, точность %1 %</source>
        <translation>, accuracy %1 %</translation>
    </message>
    <message>
        <source>, ошибок %1</source>
        <translation>, mistakes %1</translation>
    </message>
    <message>
        <source>, выход из теории: %1</source>
        <translation>, out of book: %1</translation>
    </message>
    <message>
        <source>  ← здесь ошибается чаще всего</source>
        <translation>  ← errs most here</translation>
    </message>
    <message>
        <source>Репертуар: %1, %2 (партий: %3)</source>
        <translation>Repertoire: %1, %2 (games: %3)</translation>
    </message>
    <message>
        <source>белыми</source>
        <translation>as White</translation>
    </message>
    <message>
        <source>чёрными</source>
        <translation>as Black</translation>
    </message>
</context>
<context>
    <name>RepertoireDialog</name>
    <message>
        <source>Репертуар: %1</source>
        <translation>Repertoire: %1</translation>
    </message>
    <message>
        <source>белыми</source>
        <translation>as White</translation>
    </message>
    <message>
        <source>чёрными</source>
        <translation>as Black</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Партий</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Очков, %</source>
        <translation>Score, %</translation>
    </message>
    <message>
        <source>Точность</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>Ошибок</source>
        <translation>Mistakes</translation>
    </message>
    <message>
        <source>Выход из теории</source>
        <translation>Out of book</translation>
    </message>
    <message>
        <source>Дебют</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>Двойной щелчок открывает партию на этом ходе</source>
        <translation>A double click opens the game at this move</translation>
    </message>
</context>
<context>
    <name>ResultTree</name>
    <message>
        <source>Партия</source>
        <translation>Game</translation>
    </message>
</context>
<context>
    <name>ReviewCheck</name>
    <message>
        <source>%1 вне допустимого</source>
        <translation>%1 out of range</translation>
    </message>
    <message>
        <source>нет номера хода</source>
        <translation>no move number</translation>
    </message>
    <message>
        <source>неизвестная оценка хода</source>
        <translation>an unknown mark</translation>
    </message>
    <message>
        <source>не указано, кто начинает</source>
        <translation>the side to move first is not given</translation>
    </message>
    <message>
        <source>начальная позиция не читается</source>
        <translation>the start position cannot be read</translation>
    </message>
    <message>
        <source>полуход %1</source>
        <translation>half-move %1</translation>
    </message>
    <message>
        <source>%1 не тот, что в партии</source>
        <translation>%1 is not the game&apos;s</translation>
    </message>
    <message>
        <source>%1 (%2) не ход в этой позиции</source>
        <translation>%1 (%2) is no move in its position</translation>
    </message>
    <message>
        <source>нет ходов партии</source>
        <translation>no moves of a game</translation>
    </message>
    <message>
        <source>ходов анализа %1, а в партии %2</source>
        <translation>%1 analysed half-moves for a game of %2</translation>
    </message>
    <message>
        <source>точность или потеря вне допустимого</source>
        <translation>an accuracy or loss out of range</translation>
    </message>
</context>
<context>
    <name>ReviewDb</name>
    <message>
        <source>База анализов «%1»: %2</source>
        <translation>Review database &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>это не база SQLite или она повреждена (%1).</source>
        <translation>it is no SQLite database, or it is damaged (%1).</translation>
    </message>
    <message>
        <source>она записана более новой версией программы (схема %1, эта знает %2): обновите программу.</source>
        <translation>it was written by a newer version of the program (schema %1, this one knows %2): update the program.</translation>
    </message>
    <message>
        <source>это не файл.</source>
        <translation>it is not a file.</translation>
    </message>
    <message>
        <source>не удалось создать папку «%1».</source>
        <translation>the folder &quot;%1&quot; could not be made.</translation>
    </message>
    <message>
        <source>нет драйвера SQLite для Qt (пакет libqt6sql6-sqlite).</source>
        <translation>Qt has no SQLite driver (the package libqt6sql6-sqlite).</translation>
    </message>
    <message>
        <source>Не удалось прочитать «%1»: %2</source>
        <translation>Could not read &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>База анализов «%1»: в ней анализ этой партии с большим бюджетом, он и остаётся.</source>
        <translation>Review database &quot;%1&quot;: it holds a review of this game with a larger budget, which stays.</translation>
    </message>
    <message>
        <source>В базе анализов «%1» не сохранено разборов: %2 из %3.</source>
        <translation>Reviews not stored in the review database &quot;%1&quot;: %2 of %3.</translation>
    </message>
    <message>
        <source>это не база анализов Ладьевида (в ней таблицы другой программы).</source>
        <translation>it is not a Ladyevid review database (it holds another program&apos;s tables).</translation>
    </message>
    <message>
        <source>она повреждена: в ней нет таблицы %1.</source>
        <translation>it is damaged: it has no table %1.</translation>
    </message>
    <message>
        <source>такой базы нет.</source>
        <translation>there is no such database.</translation>
    </message>
    <message>
        <source>это не база анализов Ладьевида.</source>
        <translation>it is not a Ladyevid review database.</translation>
    </message>
    <message>
        <source>Не удалось прочитать «%1»: это папка.</source>
        <translation>Could not read &quot;%1&quot;: it is a folder.</translation>
    </message>
    <message>
        <source>%1: это не анализ партии в JSON (%2).</source>
        <translation>%1: this is not a game review in JSON (%2).</translation>
    </message>
    <message>
        <source>«%1», строка %2</source>
        <translation>&quot;%1&quot;, line %2</translation>
    </message>
    <message>
        <source>%1: строка длиннее %2 МиБ.</source>
        <translation>%1: the line is longer than %2 MiB.</translation>
    </message>
    <message>
        <source>Не удалось дочитать «%1»: %2</source>
        <translation>Could not read &quot;%1&quot; to its end: %2</translation>
    </message>
    <message>
        <source>анализ партии %1 не читается (%2); выгрузка не записана.</source>
        <translation>the review of game %1 cannot be read (%2); the export was not written.</translation>
    </message>
    <message>
        <source>%1; выгрузка не записана.</source>
        <translation>%1; the export was not written.</translation>
    </message>
    <message>
        <source>Не загружено: %1</source>
        <translation>Not loaded: %1</translation>
    </message>
    <message>
        <source>Не загружено ещё строк: %1.</source>
        <translation>Lines not loaded besides: %1.</translation>
    </message>
    <message>
        <source>Загружено анализов: %1 новых, %2 заменили прежние, %3 не заменили более глубокие; отклонено строк: %4.</source>
        <translation>Reviews loaded: %1 new, %2 replaced stored ones, %3 left deeper stored ones in place; refused lines: %4.</translation>
    </message>
    <message>
        <source>Выгружено анализов: %1.</source>
        <translation>Reviews exported: %1.</translation>
    </message>
    <message>
        <source>В базе анализов нет партий игрока «%1».</source>
        <translation>The review database holds no game of the player &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Похожие имена: %1.</source>
        <translation>Similar names: %1.</translation>
    </message>
    <message>
        <source>В базе анализов нет игроков, в чьём имени есть «%1».</source>
        <translation>The review database has no player whose name holds &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>«%1» — другое имя игрока «%2»: запомнено в базе анализов.</source>
        <translation>&quot;%1&quot; is another name of the player &quot;%2&quot;: kept in the review database.</translation>
    </message>
    <message>
        <source>В базе анализов нет партий игрока «%1» этим цветом.</source>
        <translation>The review database holds no game of the player &quot;%1&quot; with this colour.</translation>
    </message>
</context>
<context>
    <name>SavedReview</name>
    <message>
        <source>Файл анализа «%1» повреждён или обрезан (%2): открыть его нельзя.</source>
        <translation>The review file &quot;%1&quot; is damaged or cut short (%2): it cannot be opened.</translation>
    </message>
    <message>
        <source>«%1» не обычный файл: прочитать его нельзя.</source>
        <translation>&quot;%1&quot; is not a regular file: it cannot be read.</translation>
    </message>
    <message>
        <source>Не удалось открыть файл «%1»: %2</source>
        <translation>Could not open the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Файл «%1» не сохранённый анализ Ладьевида.</source>
        <translation>The file &quot;%1&quot; is not a saved Ladyevid review.</translation>
    </message>
    <message>
        <source>нет номера формата</source>
        <translation>no format number</translation>
    </message>
    <message>
        <source>Файл анализа «%1» сохранён более новой версией программы (формат %2, эта версия читает формат %3 и старше).</source>
        <translation>The review file &quot;%1&quot; was saved by a newer version of the program (format %2; this version reads format %3 and older).</translation>
    </message>
    <message>
        <source>содержимое не читается</source>
        <translation>the content cannot be read</translation>
    </message>
    <message>
        <source>неизвестный способ поиска «%1»</source>
        <translation>unknown search scheme &quot;%1&quot;</translation>
    </message>
    <message>
        <source>неверные настройки</source>
        <translation>invalid settings</translation>
    </message>
    <message>
        <source>нет текста партии</source>
        <translation>no game text</translation>
    </message>
    <message>
        <source>ход %1</source>
        <translation>move %1</translation>
    </message>
    <message>
        <source>Идёт анализ.</source>
        <translation>An analysis is running.</translation>
    </message>
    <message>
        <source>Анализ в файле «%1» сделан из другой начальной позиции, чем записана в партии (%2): сохранённые поиски к ней не относятся.</source>
        <translation>The review in &quot;%1&quot; was made from another starting position than the game&apos;s (%2): its saved searches do not belong to it.</translation>
    </message>
    <message>
        <source>Анализ в файле «%1» сделан прежним глубоким поиском (трёх ходов): его поиски нынешняя версия не воспроизводит, ходы нужно проанализировать заново (--continue или «Анализ» в окне).</source>
        <translation>The review in &quot;%1&quot; was made with the former deep search (of three moves): this version cannot replay its searches, so the moves must be analysed again (--continue, or &quot;Analyse&quot; in the window).</translation>
    </message>
    <message>
        <source>настройка %1 = %2 вне допустимого: от %3 до %4</source>
        <translation>the setting %1 = %2 is out of range: %3 to %4</translation>
    </message>
    <message>
        <source>файл больше %1 МБ</source>
        <translation>the file is larger than %1 MB</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Шахматный движок UCI</source>
        <translation>UCI chess engine</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>найти Stockfish как обычно</source>
        <translation>find Stockfish as usual</translation>
    </message>
    <message>
        <source>Обзор...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Движок:</source>
        <translation>Engine:</translation>
    </message>
    <message>
        <source>как у движка</source>
        <translation>the engine&apos;s default</translation>
    </message>
    <message>
        <source>Потоки движка:</source>
        <translation>Engine threads:</translation>
    </message>
    <message>
        <source> МБ</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>Хеш-таблица:</source>
        <translation>Hash table:</translation>
    </message>
    <message>
        <source>по числу ядер</source>
        <translation>one per core</translation>
    </message>
    <message>
        <source>Сколько движков анализируют разные полуходы одновременно</source>
        <translation>How many engines analyse different half-moves at once</translation>
    </message>
    <message>
        <source>Движков одновременно:</source>
        <translation>Engines at once:</translation>
    </message>
    <message>
        <source>не движок UCI</source>
        <translation>not a UCI engine</translation>
    </message>
    <message>
        <source>все ходы, затем позиция после хода глубже</source>
        <translation>every move, then the position after the move deeper</translation>
    </message>
    <message>
        <source>все ходы за всё время</source>
        <translation>every move for the whole time</translation>
    </message>
    <message>
        <source>Все ходы позиции занимают 30% времени; остальное время движок глубоко считает одну линию позиции после сыгранного хода. Ход оценивается сравнением двух глубоких оценок: лучшего хода и позиции после сыгранного</source>
        <translation>Every move of the position takes 30% of the time; for the rest the engine searches one line of the position after the played move deeply. A move is judged by comparing two deep evaluations: the best move&apos;s and the position&apos;s after the played move</translation>
    </message>
    <message>
        <source>Поиск:</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source>время из списка окна</source>
        <translation>the window&apos;s time list</translation>
    </message>
    <message>
        <source>своё время, мс</source>
        <translation>own time, ms</translation>
    </message>
    <message>
        <source>узлы на полуход</source>
        <translation>nodes per half-move</translation>
    </message>
    <message>
        <source>На полуход:</source>
        <translation>Per half-move:</translation>
    </message>
    <message>
        <source>проверяется…</source>
        <translation>asking the engine…</translation>
    </message>
    <message>
        <source>не сохранять</source>
        <translation>keep none</translation>
    </message>
    <message>
        <source>База анализов:</source>
        <translation>Review database:</translation>
    </message>
    <message>
        <source>файл не найден или не запускается</source>
        <translation>file not found or not runnable</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Белые</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Черные</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Отклонение от лучшего варианта за партию: </source>
        <translation>Deviation from the best line over the game: </translation>
    </message>
    <message>
        <source>Среднее отклонение от лучшего варианта за ход: </source>
        <translation>Average deviation from the best line per move: </translation>
    </message>
    <message>
        <source>Отклонение в  дебюте от лучшего варианта за партию: </source>
        <translation>Deviation from the best line in the opening: </translation>
    </message>
    <message>
        <source>Среднее отклонение в  дебюте от лучшего варианта за ход: </source>
        <translation>Average deviation from the best line per opening move: </translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>По игрокам</source>
        <translation>By player</translation>
    </message>
</context>
<context>
    <name>StoredTraining</name>
    <message>
        <source>Учиться на ошибках всех партий: %1</source>
        <translation>Learn from the mistakes of all games: %1</translation>
    </message>
    <message>
        <source>Показать ответ</source>
        <translation>Show the answer</translation>
    </message>
    <message>
        <source>Пропустить</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Закончить</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Ошибок, которые пора повторить, больше нет.</source>
        <translation>No more mistakes are due.</translation>
    </message>
    <message>
        <source>Ошибка %1 из %2 (%3): в партии было %4%5 %6. Найдите ход сильнее.</source>
        <translation>Mistake %1 of %2 (%3): the game had %4%5 %6. Find a stronger move.</translation>
    </message>
    <message>
        <source>Это ход партии.</source>
        <translation>That is the game&apos;s move.</translation>
    </message>
    <message>
        <source>Не то. Попробуйте ещё раз.</source>
        <translation>Not that. Try again.</translation>
    </message>
    <message>
        <source>Верно!</source>
        <translation>Right!</translation>
    </message>
    <message>
        <source>Дальше</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Сильнее было: %1</source>
        <translation>Stronger was: %1</translation>
    </message>
    <message>
        <source> — оценка %1</source>
        <translation> — evaluation %1</translation>
    </message>
    <message>
        <source>; дальше ожидалось: %1</source>
        <translation>; then the engine expected: %1</translation>
    </message>
</context>
<context>
    <name>SummaryPanel</name>
    <message>
        <source>Точность</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>Потеря</source>
        <translation>Loss</translation>
    </message>
    <message>
        <source>Средняя потеря за ход, в пешках</source>
        <translation>Average loss per move, in pawns</translation>
    </message>
    <message>
        <source>Показать ходы с этим знаком по очереди</source>
        <translation>Show the moves with this mark in turn</translation>
    </message>
    <message>
        <source>(%1 из %2 полуходов проанализировано)</source>
        <translation>(%1 of %2 half-moves analysed)</translation>
    </message>
</context>
<context>
    <name>TSettingsDialog</name>
    <message>
        <source>как в системе</source>
        <translation>as the system</translation>
    </message>
    <message>
        <source>Язык окна, сообщений и комментариев; меняется при следующем запуске</source>
        <translation>The language of the window, the messages and the commentary; it changes at the next start</translation>
    </message>
    <message>
        <source>Язык:</source>
        <translation>Language:</translation>
    </message>
</context>
<context>
    <name>TextDecode</name>
    <message>
        <source>«%1» не обычный файл, а %2: прочитать его нельзя.</source>
        <translation>&quot;%1&quot; is not a regular file but %2: it cannot be read.</translation>
    </message>
    <message>
        <source>папка</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>канал или устройство</source>
        <translation>a pipe or a device</translation>
    </message>
    <message>
        <source>Не удалось открыть файл «%1»: %2</source>
        <translation>Could not open the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл «%1»: %2</source>
        <translation>Could not read the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Файл «%1» не текстовый (в нём есть нулевые байты): это не партия в формате PGN и не файл правил.</source>
        <translation>The file &quot;%1&quot; is not text (it holds NUL bytes, 0x00): it is neither a PGN game nor a rules file.</translation>
    </message>
    <message>
        <source>«%1» больше %2 МБ: такой объём не читается.</source>
        <translation>&quot;%1&quot; is larger than %2 MB: an input that large is not read.</translation>
    </message>
</context>
<context>
    <name>TextReport</name>
    <message>
        <source>блестящие ходы</source>
        <translation>brilliant moves</translation>
    </message>
    <message>
        <source>хорошие ходы</source>
        <translation>good moves</translation>
    </message>
    <message>
        <source>неточности</source>
        <translation>inaccuracies</translation>
    </message>
    <message>
        <source>ошибки</source>
        <translation>mistakes</translation>
    </message>
    <message>
        <source>грубые ошибки</source>
        <translation>blunders</translation>
    </message>
    <message>
        <source>Белые</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Чёрные</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Точность</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>Средняя потеря, пешки</source>
        <translation>Average loss, pawns</translation>
    </message>
    <message>
        <source>Ходы по теории</source>
        <translation>Book moves</translation>
    </message>
    <message>
        <source>Лучше: %1 (%2)</source>
        <translation>Better: %1 (%2)</translation>
    </message>
    <message>
        <source>Ни ошибок, ни блестящих ходов.</source>
        <translation>No mistakes and no brilliant moves.</translation>
    </message>
    <message>
        <source>Проанализировано полуходов: %1 из %2.</source>
        <translation>Half-moves analysed: %1 of %2.</translation>
    </message>
    <message>
        <source>Ходы</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>Ключевые моменты</source>
        <translation>Key moments</translation>
    </message>
    <message>
        <source>упущенные возможности</source>
        <translation>missed chances</translation>
    </message>
    <message>
        <source>явно сильнейшие ходы</source>
        <translation>clearly best moves</translation>
    </message>
    <message>
        <source>единственные ходы</source>
        <translation>only moves</translation>
    </message>
</context>
<context>
    <name>Training</name>
    <message>
        <source>Белые: %1</source>
        <translation>White: %1</translation>
    </message>
    <message>
        <source>Чёрные: %1</source>
        <translation>Black: %1</translation>
    </message>
    <message>
        <source>Чьи ошибки разобрать?</source>
        <translation>Whose mistakes to go through?</translation>
    </message>
    <message>
        <source>У белых в проанализированных ходах нет ошибок.</source>
        <translation>White made no mistakes in the analysed moves.</translation>
    </message>
    <message>
        <source>У чёрных в проанализированных ходах нет ошибок.</source>
        <translation>Black made no mistakes in the analysed moves.</translation>
    </message>
    <message>
        <source>Показать ответ</source>
        <translation>Show the answer</translation>
    </message>
    <message>
        <source>Закончить</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Дальше</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Пропустить</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Это ход партии. Попробуйте другой.</source>
        <translation>That is the move of the game. Try another.</translation>
    </message>
    <message>
        <source>Не то. Попробуйте ещё раз.</source>
        <translation>Not quite. Try again.</translation>
    </message>
    <message>
        <source>Верно!</source>
        <translation>Right!</translation>
    </message>
    <message>
        <source>Лучший ход: %1, оценка %2</source>
        <translation>The best move: %1, evaluation %2</translation>
    </message>
    <message>
        <source>Дальше ожидалось: %1</source>
        <translation>The expected continuation: %1</translation>
    </message>
    <message>
        <source>Тренировка окончена: найдено %1 из %2, ответ показан: %3, пропущено: %4.</source>
        <translation>Training over: %1 of %2 found, answers shown: %3, skipped: %4.</translation>
    </message>
    <message>
        <source>Найдите ход сильнее.</source>
        <translation>Find a stronger move.</translation>
    </message>
    <message>
        <source>Ошибка %1: в партии было %2</source>
        <translation>Mistake %1: the game went %2</translation>
    </message>
</context>
<context>
    <name>TriedMove</name>
    <message>
        <source>Дальше ожидалось: %1</source>
        <translation>The expected continuation: %1</translation>
    </message>
    <message>
        <source>Если бы %1: оценка %2, %3-й из %4 ходов, %5</source>
        <translation>Had %1 been played: evaluation %2, ranked %3 of %4 moves, %5</translation>
    </message>
</context>
<context>
    <name>UciDialogue</name>
    <message>
        <source>Ошибка: Движок не готов принимать команды!</source>
        <translation>Error: the engine is not ready for commands!</translation>
    </message>
    <message>
        <source>Движок «%1» принимает %2 от %3 до %4, а не %5.</source>
        <translation>The engine &quot;%1&quot; takes %2 from %3 to %4, not %5.</translation>
    </message>
    <message>
        <source>Движок «%1» не играет в шахматы Фишера (Chess960): нужен движок с параметром UCI_Chess960.</source>
        <translation>The engine &quot;%1&quot; does not play Chess960: an engine with the UCI_Chess960 option is needed.</translation>
    </message>
    <message>
        <source>Движок не соблюдает предел узлов на полуход: каждый его поиск идёт, пока его не остановят по времени. Задайте время на полуход вместо узлов.</source>
        <translation>The engine does not keep to the node budget per half-move: each of its searches goes on until it is stopped at a time-out. Give a time per half-move instead of nodes.</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Недавние файлы</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>Анализ</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Партия</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Открыть...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Другая партия этого файла...</source>
        <translation>Another game of this file...</translation>
    </message>
    <message>
        <source>Открыть из буфера обмена (PGN или FEN)</source>
        <translation>Open from the clipboard (PGN or FEN)</translation>
    </message>
    <message>
        <source>Партии с сайта…</source>
        <translation>Games from the sites…</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Анализировать партию</source>
        <translation>Analyse the game</translation>
    </message>
    <message>
        <source>Стоп!</source>
        <translation>Stop!</translation>
    </message>
    <message>
        <source>Подумать дольше</source>
        <translation>Think longer</translation>
    </message>
    <message>
        <source>Линии движка в показанной позиции</source>
        <translation>The engine&apos;s lines in the position shown</translation>
    </message>
    <message>
        <source>Учиться на ошибках</source>
        <translation>Learn from mistakes</translation>
    </message>
    <message>
        <source>Статистика игрока</source>
        <translation>Player statistics</translation>
    </message>
    <message>
        <source>Настройки...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>В начало</source>
        <translation>To the start</translation>
    </message>
    <message>
        <source>Ход назад</source>
        <translation>A move back</translation>
    </message>
    <message>
        <source>Ход вперёд</source>
        <translation>A move forward</translation>
    </message>
    <message>
        <source>В конец</source>
        <translation>To the end</translation>
    </message>
    <message>
        <source>Следующая ошибка</source>
        <translation>Next mistake</translation>
    </message>
    <message>
        <source>Предыдущая ошибка</source>
        <translation>Previous mistake</translation>
    </message>
    <message>
        <source>Повернуть доску</source>
        <translation>Turn the board</translation>
    </message>
    <message>
        <source>К партии из варианта</source>
        <translation>Back to the game from a line</translation>
    </message>
    <message>
        <source>Записать вариант в партию</source>
        <translation>Keep the line in the game</translation>
    </message>
    <message>
        <source>Копировать позицию (FEN)</source>
        <translation>Copy the position (FEN)</translation>
    </message>
    <message>
        <source>Копировать партию с анализом (PGN)</source>
        <translation>Copy the game with its review (PGN)</translation>
    </message>
    <message>
        <source>Клавиши</source>
        <translation>Keys</translation>
    </message>
</context>
</TS>
