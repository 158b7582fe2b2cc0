<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>Accuracy</name>
    <message>
        <source>Точность: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Средняя потеря за ход: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> сп</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ходы по оценкам: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет данных</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnalysisRun</name>
    <message>
        <source>Ни один доступный ход не удалось сопоставить с короткой нотацией: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Анализ прерван!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (книжный ход)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Это книжный ход: дебютная теория, ошибкой он не считается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доступные варианты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ход %1 неоднозначен: так можно записать %2. Анализ прерван!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> и </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ход %1 невозможен: после него король своей стороны под шахом. Анализ прерван!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Движок не закончил ни одной глубины поиска в позиции перед ходом %1: это сбой движка, а не ошибка в партии.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранённый анализ хода %1 неполон: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранённый анализ хода %1 повреждён: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>этот ход и следующие анализируются заново.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>анализ остановлен на нём.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: соперник ошибся, а этот ход вернул ему большую часть потерянного</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnnotationRules</name>
    <message>
        <source>Не найден файл правил комментариев annotations.txt (искали: %1). Комментарии к ходам будут пустыми.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>Партий: %1 из %2, полуходов: %3, осталось около %4 мин %5 с
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Партия %1 пропущена: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>=== Партия %1 ===
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В файле партий: %1. Партии номер %2 в нём нет.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разбор остановлен: партий разобрано %1 из %2.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CandidateTables</name>
    <message>
        <source>Движок не закончил ни одной глубины глубокого поиска: такие ходы оценены только по поиску всех ходов (это сбой движка, а не ошибка в партии).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В линии глубокого поиска движка есть невозможный ход: линия показана до него (это сбой движка, а не ошибка в партии).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>%1 принимает %2 от %3 до %4, а не «%5».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неизвестный параметр %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметр --%1 не принимает значения.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметру %1 нужно значение.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--time принимает 1, 2 или 3, а не «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>миллисекунды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>число</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мегабайты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>число движков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>номер партии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--nodes принимает число узлов от 1 до 10^12, а не «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--games принимает номера партий «A-B» (A от 1, B не меньше A) или «N», а не «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--shard принимает «I/N» с 0 ≤ I &lt; N, а не «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Укажите либо файл партии, либо --open-review, но не оба.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--continue продолжает сохранённый анализ: укажите --open-review.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не указан файл партии.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--shard делит несколько партий: укажите --all-games или --games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--all-games и --games не сочетаются с --game, --save-review и --open-review.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--search принимает deep или broad, а не «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--decimal-separator принимает один символ, а не «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Укажите один файл партии.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--html записывает страницу в файл: укажите имя файла, а не «-».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--no-db не сочетается с --db-import, --db-export и --insights.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--db-import: укажите файлы JSON Lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--insights: укажите имя игрока.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--alias A=B: укажите оба имени, а не «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 принимает дату ГГГГ, ГГГГ-ММ или ГГГГ-ММ-ДД (или ГГГГ.ММ.ДД), а не «%2».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--since %1 позже --until %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--players: укажите не больше одного фильтра имён.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>число партий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--speed принимает %1, а не «%2».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--fetch-to, --max и --speed — параметры --fetch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--fetch загружает партии с сайта: файл партии не нужен.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--repertoire: укажите имя игрока.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--color принимает white или black, а не «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>полуходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--color и --depth — параметры --repertoire.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliView</name>
    <message>
        <source>Анализ полухода %1 из %2...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CostWords</name>
    <message>
        <source>мат в %1 вместо мата в %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>упускает мат в %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>допускает мат в %1 (лучший ход оттягивал его до %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>допускает мат в %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>упускает мат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>потеря %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeeperLook</name>
    <message>
        <source>Подумав дольше (глубина %1): %2 — оценка %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дальше ожидалось: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Движок не закончил ни одной глубины поиска: оценки нет.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EngineLink</name>
    <message>
        <source>Ошибка: Не удалось подключить шахматный движок!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка: Шахматный движок неожиданно прекратил работу!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка: Шахматный движок перестал отвечать и был остановлен!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Движок: «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл не найден: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл «%1» нельзя запустить: это не программа или у неё нет права на исполнение.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка: Шахматный движок написал в одном ответе больше 64 МБ и был остановлен!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnginePanel</name>
    <message>
        <source>Движок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Движок думает о показанной позиции, всё глубже (L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>движок думает…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>движок закончил</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет линий: L — движок подумает здесь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>из анализа</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EngineProbe</name>
    <message>
        <source>Программа «%1» не ответила «uciok» на команду «uci»: это не шахматный движок UCI.%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(движок не назвал себя)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EngineReport</name>
    <message>
        <source>«%1» не является целым числом. Строка движка: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строк отчёта движка пропущено: %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Движок пишет «score mate 0» (мат на доске) в строке отчёта с ходом; оценка взята как мат.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EngineTranscript</name>
    <message>
        <source>Не удалось создать журнал движка «%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Журнал движка «%1» записан не полностью: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EvalGraph</name>
    <message>
        <source>Шансы белых (%) после каждого хода; щелчок выбирает ход</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fen</name>
    <message>
        <source>Неверная позиция FEN: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>белых</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>чёрных</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>у %1 %2 пешек и %3 фигур с пешками: столько не бывает в партии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>королю стороны, которая ходит, шах от трёх фигур сразу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нужно восемь горизонталей, а их %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>на %1-й горизонтали больше восьми полей</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пешка на %1-й горизонтали</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>знак «%1» в расстановке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>на %1-й горизонтали не восемь полей</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>у каждой стороны должен быть ровно один король (белых: %1, чёрных: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>права на рокировку «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>поле взятия на проходе «%1» не следует из последнего хода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>счётчик полуходов «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>номер хода «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нужно шесть полей, а их %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>очередь хода «%1» — нужно w или b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>король стороны, которая не ходит, под шахом</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fetch</name>
    <message>
        <source>%1: новых партий %2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: новых партий %2, в файле «%3».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: загрузка прервалась (%2): целые партии сохранены, остальные придут при следующем запуске.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось прочитать «%1»: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось записать «%1»: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: на сайте нет такого игрока.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: учётная запись закрыта.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: сайт просит подождать (слишком много запросов); попробуйте позже.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: сайт ответил кодом %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сайт %1 недоступен: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--fetch принимает lichess:ИМЯ или chesscom:ИМЯ, а не «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя игрока на сайте — буквы, цифры, «-» и «_», а не «%1».</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FetchDialog</name>
    <message>
        <source>Партии с сайта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Учётные записи (lichess:ИМЯ, chesscom:ИМЯ через запятую):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Статистика игрока</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Укажите хотя бы одну учётную запись.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузка партий…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новые партии не разобраны: рядом с окном нет программы ladyevid-cli, или в настройках выбрано не сохранять анализы.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разбор новых партий в фоне: %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новые партии разобраны и сохранены в базе анализов.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разбор закончился с кодом %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileWrite</name>
    <message>
        <source>Не удалось записать файл «%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это папка.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет папки «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в папку «%1» нельзя записывать.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл «%1» не перезаписан: анализ не завершён, а в файле больше, чем получено сейчас.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameChooser</name>
    <message>
        <source>Партии файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отбор: игрок, событие, дата, результат...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Белые</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Эло</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чёрные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ECO/Дебют</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Событие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Полуходов</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameFile</name>
    <message>
        <source>Укажите путь к файлу с сыгранной партией в формате *.pgn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В партии нет ни одного хода: анализировать нечего.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В файле партий: %1. Партии номер %2 в нём нет.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Партия %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>её текста</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Идёт анализ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Партия %1: права на рокировку «%2» из тега FEN не подходят к расстановке (король или ладья не на своём поле) и не учитываются.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Партия %1 не похожа на партию в формате PGN: в ней нет тегов, а «%2» — не ход.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вариант шахмат «%1» не поддерживается, разбираются обычные шахматы и шахматы Фишера (Chess960).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>у партии в шахматы Фишера нет начальной позиции (тега FEN).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в её тексте нулевой байт (строка %1 %2), а PGN — текстовый формат: партия повреждена и не читается.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ход %1%2 — нулевой ход (пропуск хода). Партии с нулевыми ходами в основной линии не разбираются; в вариантах они не мешают.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameIndex</name>
    <message>
        <source>%1. %2, %3, %4, %5, %6 п/х</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameInput</name>
    <message>
        <source>Не удалось прочитать стандартный ввод: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>стандартный ввод</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HtmlReport</name>
    <message>
        <source>К началу партии (Home)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предыдущий полуход (←)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Следующий полуход (→)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>К концу партии (End)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перевернуть доску</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Глубина</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Движок ожидал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>книжный ход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начальная позиция. Выберите ход в списке или на графике.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Этот полуход не проанализирован.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Следующий такой ход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>← → — ход назад и вперёд, Home и End — начало и конец партии.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доска</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оценка по ходам (за белых)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разбор партии: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доска, ходы и оценки этой страницы показывает её сценарий: разрешите его в браузере.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разбор партий: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>№</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Партия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Событие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точность белых</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точность чёрных</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Полуходов</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Inflate</name>
    <message>
        <source>нет сжатых данных</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удалось начать распаковку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>распакованные данные больше %1 МиБ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сжатые данные обрезаны</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сжатые данные повреждены</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Insights</name>
    <message>
        <source>дебют</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>миттельшпиль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>эндшпиль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>больше 5 минут</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>от 1 до 5 минут</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>меньше минуты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игрок: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Партий: %1 (выиграно %2, ничьих %3, проиграно %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точность: %1 %, средняя потеря: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По месяцам:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По стадиям (точность, ошибок на 100 ходов):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ходов: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По времени на часах (ошибок на 100 ходов):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По дебютам:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>белыми</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>чёрными</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Самые дорогие ошибки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Из них с датой, известной не до дня, которая может быть и вне заданных дат: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По цвету (партий, очков, точность):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По темпу:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По результату:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По рейтингу соперника:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Свой рейтинг по месяцам:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На 100 ходов: неточностей %1, ошибок %2, грубых ошибок %3 (ходов: %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>меньше 5 секунд</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>от 5 до 30 секунд</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>от 30 секунд до 2 минут</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>больше 2 минут</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По времени на ход (ошибок на 100 ходов):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InsightsDialog</name>
    <message>
        <source>Статистика игрока</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (партий: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дебют</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Партий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очков за партию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Потеря</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Партия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Двойной щелчок открывает партию на этом ходе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В базе нет партий этого игрока.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Партий: %1 (+%2 =%3 −%4), точность %5 %, средняя потеря %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точность по месяцам</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>точность, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По стадиям партии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибок на 100 ходов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>дебют</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>миттельшпиль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>эндшпиль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>белые</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>чёрные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В базе анализов «%1» ещё нет партий: она пополняется законченными анализами.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Учиться на этих ошибках</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>белыми</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>чёрными</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>выигранные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ничьи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>проигранные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неизвестно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Объединить игроков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тот же игрок под другим именем:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Партии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Объединить с…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Репертуар</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По темпу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>очков, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По цвету</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По результату</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По рейтингу соперника</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Ладьевид</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранённый анализ неполон: в нём %1 из %2 полуходов партии (--continue доанализирует остальные).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внутренняя ошибка: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось записать временный файл: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Ладьевид v1.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Партии и анализы (*.pgn *.ladyevid);;Партии PGN (*.pgn);;Анализы (*.ladyevid);;Все файлы (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить анализ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить PGN...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Партии...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбрать другую партию этого файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть партию или сохранённый анализ (Ctrl+O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Анализ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стоп!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 сек/ход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 сек/ход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 сек/ход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройки...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перевернуть доску</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 узлов/ход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 мс/ход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить анализ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Анализы (*.ladyevid)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить PGN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Партии PGN (*.pgn)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Анализ партии не сохранён. Сохранить его?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Анализ остановлен на ходе %1. Продолжить с него?
«Нет» — начать анализ заново.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остановка после этого хода…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дебют: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Учиться на ошибках</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Найти заново лучшие ходы там, где игрок ошибся</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подумать дольше</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Движок ищет дольше в позиции после хода, опробованного на доске</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Движок выбирается в «%1», поле «%2».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Страница (HTML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить страницу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Страницы HTML (*.html)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предыдущая ошибка (P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Следующая ошибка (N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новый язык появится при следующем запуске программы.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записано: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Статистика игрока</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Где игрок теряет очки по всем его партиям в базе анализов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(из базы анализов)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Партии с сайта…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новые партии игрока с lichess и chess.com: загрузить, разобрать, статистика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В буфере обмена нет ни партии PGN, ни позиции FEN.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(из буфера обмена)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Недавние файлы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(нет недавних файлов)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файла «%1» больше нет.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>линии скрыты во время тренировки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>во время анализа движок занят</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сначала сыграйте вариант на доске: ход из позиции партии, затем следующие.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MotifWords</name>
    <message>
        <source>король</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ферзь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ладья</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>слон</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>конь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пешка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>короля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ферзя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ладью</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>слона</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>коня</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пешку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>королём</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ферзём</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ладьёй</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>слоном</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>конём</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пешкой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> и </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoveAssessment</name>
    <message>
        <source>Ничейная позиция</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Спокойная равная позиция</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Равная обоюдоострая борьба</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Позиция неясная</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У белых небольшое преимущество</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У черных небольшое преимущество</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У белых умеренное преимущество</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У черных умеренное преимущество</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У белых решающее преимущество</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У черных решающее преимущество</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Черные могут сдаваться</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Белые могут сдаваться</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Инициатива у белых</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Инициатива у черных</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У белых устойчивая инициатива</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У черных устойчивая инициатива</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Белые атакуют</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Черные атакуют</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Белые сыграли в дебюте очень слабо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Черные сыграли в дебюте очень слабо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Белые слабо сыграли в дебюте</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Черные слабо сыграли в дебюте</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Белые хорошо сыграли в дебюте</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Черные хорошо сыграли в дебюте</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Белые сыграли в дебюте очень хорошо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Черные сыграли в дебюте очень хорошо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У белых небольшое преимущество в пространстве, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У чёрных небольшое преимущество в пространстве, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У белых умеренное преимущество в пространстве, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У чёрных умеренное преимущество в пространстве, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У белых решающее преимущество в пространстве, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У чёрных решающее преимущество в пространстве, </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoveDetails</name>
    <message>
        <source>Лучший ход при </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> п/х, оценка была: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оценка: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Глубина анализа: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> п/x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Первая оценка (при 1 п/х): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Это лучший ход в данной позиции!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ожидалось: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Первая мысль: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Теперь ожидается: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (оценка для белых)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (оценка для чёрных)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoveLabel</name>
    <message>
        <source>хороший ход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>блестящий ход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>грубая ошибка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>интересный ход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сомнительный ход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>явно сильнейший ход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>единственный ход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>худший ход в позиции</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Упущено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>упущено: ошибка соперника осталась ненаказанной</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoveText</name>
    <message>
        <source>Комментарий «{», открытый в строке %1, не закрыт до начала следующей партии (строка %2); следующие партии читаются.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Комментарий «{», открытый в строке %1, не закрыт до конца файла.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вариант «(», открытый в строке %1, не закрыт до конца файла.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вариант «(», открытый в строке %1, не закрыт до начала следующей партии (строка %2); следующие партии читаются.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoveTrial</name>
    <message>
        <source>Эта позиция не проанализирована: оценку хода даст анализ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ферзь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ладья</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Слон</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Превратить пешку в:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Движок думает…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вариант после последнего хода партии в PGN не войдёт.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вариант %1 записан в партию: он войдёт в PGN.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вариант: %1 (←, → — по варианту, Esc — к партии, Ctrl+K — записать в партию; оценку даёт движок: L)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>Не достаточно данных для воспроизведения позиции! Возможно, анализ был прерван раньше времени.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpeningBook</name>
    <message>
        <source>В файле классификации дебютов %1 нет ни одной читаемой линии.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дебюты не будут названы, книжные ходы не будут отмечены: %1 (классификация дебютов берётся из пакета pgn-extract).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputFiles</name>
    <message>
        <source>%1 %2: это тот же файл, что читается («%3»); он не будет перезаписан.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 и %3 %4 называют один файл: одно записалось бы поверх другого.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PgnExport</name>
    <message>
        <source>Статистика. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ладьевид</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2, %3 — %4.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PgnTags</name>
    <message>
        <source>Игрок 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игрок 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Событие неизвестно]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Место неизвестно]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Дата неизвестна]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Repertoire</name>
    <message>
        <source>партий %1, очков %2 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, точность %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, ошибок %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, выход из теории: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  ← здесь ошибается чаще всего</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Репертуар: %1, %2 (партий: %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>белыми</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>чёрными</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RepertoireDialog</name>
    <message>
        <source>Репертуар: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>белыми</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>чёрными</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Партий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очков, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход из теории</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дебют</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Двойной щелчок открывает партию на этом ходе</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultTree</name>
    <message>
        <source>Партия</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewCheck</name>
    <message>
        <source>%1 вне допустимого</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет номера хода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неизвестная оценка хода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не указано, кто начинает</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>начальная позиция не читается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>полуход %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 не тот, что в партии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2) не ход в этой позиции</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет ходов партии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ходов анализа %1, а в партии %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>точность или потеря вне допустимого</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewDb</name>
    <message>
        <source>База анализов «%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это не база SQLite или она повреждена (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>она записана более новой версией программы (схема %1, эта знает %2): обновите программу.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это не файл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удалось создать папку «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет драйвера SQLite для Qt (пакет libqt6sql6-sqlite).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось прочитать «%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>База анализов «%1»: в ней анализ этой партии с большим бюджетом, он и остаётся.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В базе анализов «%1» не сохранено разборов: %2 из %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это не база анализов Ладьевида (в ней таблицы другой программы).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>она повреждена: в ней нет таблицы %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>такой базы нет.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это не база анализов Ладьевида.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось прочитать «%1»: это папка.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: это не анализ партии в JSON (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1», строка %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: строка длиннее %2 МиБ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось дочитать «%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>анализ партии %1 не читается (%2); выгрузка не записана.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; выгрузка не записана.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не загружено: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не загружено ещё строк: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загружено анализов: %1 новых, %2 заменили прежние, %3 не заменили более глубокие; отклонено строк: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выгружено анализов: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В базе анализов нет партий игрока «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Похожие имена: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В базе анализов нет игроков, в чьём имени есть «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» — другое имя игрока «%2»: запомнено в базе анализов.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В базе анализов нет партий игрока «%1» этим цветом.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavedReview</name>
    <message>
        <source>Файл анализа «%1» повреждён или обрезан (%2): открыть его нельзя.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» не обычный файл: прочитать его нельзя.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось открыть файл «%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл «%1» не сохранённый анализ Ладьевида.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет номера формата</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл анализа «%1» сохранён более новой версией программы (формат %2, эта версия читает формат %3 и старше).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>содержимое не читается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неизвестный способ поиска «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неверные настройки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет текста партии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ход %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Идёт анализ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Анализ в файле «%1» сделан из другой начальной позиции, чем записана в партии (%2): сохранённые поиски к ней не относятся.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Анализ в файле «%1» сделан прежним глубоким поиском (трёх ходов): его поиски нынешняя версия не воспроизводит, ходы нужно проанализировать заново (--continue или «Анализ» в окне).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>настройка %1 = %2 вне допустимого: от %3 до %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл больше %1 МБ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Настройки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шахматный движок UCI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Русский</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>найти Stockfish как обычно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обзор...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Движок:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>как у движка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Потоки движка:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> МБ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Хеш-таблица:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по числу ядер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сколько движков анализируют разные полуходы одновременно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Движков одновременно:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не движок UCI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>все ходы, затем позиция после хода глубже</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>все ходы за всё время</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все ходы позиции занимают 30% времени; остальное время движок глубоко считает одну линию позиции после сыгранного хода. Ход оценивается сравнением двух глубоких оценок: лучшего хода и позиции после сыгранного</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>время из списка окна</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>своё время, мс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>узлы на полуход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На полуход:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>проверяется…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не сохранять</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>База анализов:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл не найден или не запускается</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Белые</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Черные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отклонение от лучшего варианта за партию: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Среднее отклонение от лучшего варианта за ход: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отклонение в  дебюте от лучшего варианта за партию: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Среднее отклонение в  дебюте от лучшего варианта за ход: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По игрокам</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoredTraining</name>
    <message>
        <source>Учиться на ошибках всех партий: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать ответ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пропустить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закончить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибок, которые пора повторить, больше нет.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка %1 из %2 (%3): в партии было %4%5 %6. Найдите ход сильнее.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Это ход партии.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не то. Попробуйте ещё раз.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Верно!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дальше</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сильнее было: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — оценка %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; дальше ожидалось: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SummaryPanel</name>
    <message>
        <source>Точность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Потеря</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Средняя потеря за ход, в пешках</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать ходы с этим знаком по очереди</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1 из %2 полуходов проанализировано)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSettingsDialog</name>
    <message>
        <source>как в системе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык окна, сообщений и комментариев; меняется при следующем запуске</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextDecode</name>
    <message>
        <source>«%1» не обычный файл, а %2: прочитать его нельзя.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>папка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>канал или устройство</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось открыть файл «%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось прочитать файл «%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл «%1» не текстовый (в нём есть нулевые байты): это не партия в формате PGN и не файл правил.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» больше %2 МБ: такой объём не читается.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextReport</name>
    <message>
        <source>блестящие ходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>хорошие ходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неточности</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>грубые ошибки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Белые</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чёрные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Средняя потеря, пешки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ходы по теории</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лучше: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ни ошибок, ни блестящих ходов.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проанализировано полуходов: %1 из %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ключевые моменты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>упущенные возможности</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>явно сильнейшие ходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>единственные ходы</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Training</name>
    <message>
        <source>Белые: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чёрные: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чьи ошибки разобрать?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У белых в проанализированных ходах нет ошибок.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У чёрных в проанализированных ходах нет ошибок.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать ответ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закончить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дальше</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пропустить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Это ход партии. Попробуйте другой.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не то. Попробуйте ещё раз.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Верно!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лучший ход: %1, оценка %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дальше ожидалось: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тренировка окончена: найдено %1 из %2, ответ показан: %3, пропущено: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Найдите ход сильнее.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка %1: в партии было %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TriedMove</name>
    <message>
        <source>Дальше ожидалось: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Если бы %1: оценка %2, %3-й из %4 ходов, %5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UciDialogue</name>
    <message>
        <source>Ошибка: Движок не готов принимать команды!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Движок «%1» принимает %2 от %3 до %4, а не %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Движок «%1» не играет в шахматы Фишера (Chess960): нужен движок с параметром UCI_Chess960.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Движок не соблюдает предел узлов на полуход: каждый его поиск идёт, пока его не остановят по времени. Задайте время на полуход вместо узлов.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>Файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Недавние файлы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Анализ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Партия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Справка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Другая партия этого файла...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть из буфера обмена (PGN или FEN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Партии с сайта…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Анализировать партию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стоп!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подумать дольше</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Линии движка в показанной позиции</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Учиться на ошибках</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Статистика игрока</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройки...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В начало</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ход назад</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ход вперёд</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В конец</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Следующая ошибка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предыдущая ошибка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Повернуть доску</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>К партии из варианта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записать вариант в партию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать позицию (FEN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать партию с анализом (PGN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Клавиши</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
