/*
 * Shows one player's figures from the review database as a summary, three charts and three tables.
 * Choosing a player leads to ShowPlayer, which reads the figures once into insights_; the drawing
 * methods and the double click on a mistake then work from that copy, without another query for
 * the figures. The player box stores each group's list of names as its item data, and every action
 * on the current player takes the names from there. Joining two players changes the database and
 * refills the box, which draws everything again.
 */
#include "insights_dialog.h"

#include "chart_palette.h"

#include "repertoire_dialog.h"
#include "store/player_aliases.h"

#include "app_settings.h"
#include "stored_training_dialog.h"

#include "review/cost_words.h"

#include "util/number_format.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QSignalBlocker>
#include <QLineSeries>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {

// Makes an empty, read-only table, owned by its parent, whose column count comes from the headers.
// ShowTables fills cells by position, so its cell lists must keep the order of the headers given
// here.
QTableWidget* Table(QWidget* parent, const char* name, const QStringList& headers)
{
    auto* table = new QTableWidget(0, int(headers.size()), parent);
    table->setObjectName(QLatin1String(name));
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

QChartView* ChartView(QWidget* parent, const char* name)
{
    // The view takes ownership of the chart, which stays for the view's whole life; a new player
    // replaces only what is in it.
    auto* view = new QChartView(new QChart(), parent);
    view->setObjectName(QLatin1String(name));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(180);
    view->chart()->legend()->setAlignment(Qt::AlignBottom);
    return view;
}

// A chart emptied of the last player's series and axes, under its title.
QChart* EmptiedChart(QChartView* view, const QString& title)
{
    QChart* chart = view->chart();
    // The series go first, so none is still attached to an axis when the axes are deleted.
    chart->removeAllSeries();
    // A removed axis is the caller's to delete; the series go with removeAllSeries.
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    chart->setTitle(title);
    return chart;
}

// The axes of a chart of percents: the categories below, 0 to 100 on the
// left, attached to `series`; drawn in the view's palette.
void AddPercentAxes(QChart& chart, QAbstractSeries& series, const QStringList& categories, const QWidget& view)
{
    // The series must already be in the chart when this is called, and the axes are added before
    // they are attached: Qt attaches an axis only to a series of the same chart. The chart owns
    // the axes from addAxis on.
    auto* axis = new QBarCategoryAxis;
    axis->append(categories);
    // A category's name is written whole («миттельшпиль»), not cut to what the bar's width leaves.
    axis->setTruncateLabels(false);
    auto* values = new QValueAxis;
    values->setRange(0, 100);
    values->setLabelFormat(QStringLiteral("%d"));  // whole percents: no decimal point in any language
    chart.addAxis(axis, Qt::AlignBottom);
    chart.addAxis(values, Qt::AlignLeft);
    series.attachAxis(axis);
    series.attachAxis(values);
    // Comes last, when the series and both axes are in place.
    FollowPalette(chart, view.palette());
}

// A chart of bars, one set of values per named series over the categories, on a scale of 0 to 100.
void FillBars(QChartView* view, const QString& title, const QStringList& categories,
              const std::vector<std::pair<QString, std::vector<double>>>& sets)
{
    // Value k of each set is drawn over category k, so each set should hold its values in the
    // order of the categories.
    QChart* chart = EmptiedChart(view, title);
    auto* bars = new QBarSeries;
    for (const auto& [name, values] : sets) {
        auto* set = new QBarSet(name);
        for (double v : values)
            *set << v;
        bars->append(set);
    }
    // Added before the axes, as AddPercentAxes requires.
    chart->addSeries(bars);
    AddPercentAxes(*chart, *bars, categories, *view);
}

// The splits the chart can show, in the order of the insights' fields.
constexpr const char* kSplits[] = {QT_TRANSLATE_NOOP("InsightsDialog", "По темпу"), QT_TRANSLATE_NOOP("InsightsDialog", "По цвету"),
                                   QT_TRANSLATE_NOOP("InsightsDialog", "По результату"),
                                   QT_TRANSLATE_NOOP("InsightsDialog", "По рейтингу соперника")};

// A split's name as the dialog shows it: the colour or result in words, a speed or a rating band as it is.
QString SplitName(const QString& name)
{
    // The table holds only the source texts; they are translated at each call. A name that is not
    // a key, such as a speed, falls through the loop and is returned unchanged.
    static const std::pair<const char*, const char*> words[] = {
        {"white", QT_TRANSLATE_NOOP("InsightsDialog", "белыми")},     {"black", QT_TRANSLATE_NOOP("InsightsDialog", "чёрными")},
        {"won", QT_TRANSLATE_NOOP("InsightsDialog", "выигранные")},   {"drawn", QT_TRANSLATE_NOOP("InsightsDialog", "ничьи")},
        {"lost", QT_TRANSLATE_NOOP("InsightsDialog", "проигранные")}, {"unknown", QT_TRANSLATE_NOOP("InsightsDialog", "неизвестно")}};
    for (const auto& [key, word] : words)
        if (name == QLatin1String(key))
            return QCoreApplication::translate("InsightsDialog", word);
    return name;
}

}  // namespace

// Takes over the database connection and keeps it for as long as the dialog lives. The widgets and
// connections are made first and FillPlayers is called last, since it draws at once into the
// summary, the charts and the tables.
TInsightsDialog::TInsightsDialog(std::unique_ptr<TReviewDb> db, const QString& player, QChar decimalSeparator, QWidget* parent)
    : QDialog(parent), db_(std::move(db)), separator_(decimalSeparator)
{
    setObjectName(QStringLiteral("InsightsDialog"));
    setWindowTitle(QCoreApplication::translate("InsightsDialog", "Статистика игрока"));
    resize(1100, 700);
    player_ = new QComboBox(this);
    player_->setObjectName(QStringLiteral("InsightsPlayer"));
    // Kept as a function member, which the join button calls to ask for the other name. An empty
    // string means the user cancelled, and the names can only be picked, not typed.
    ChooseJoin = [this](const QStringList& others) {
        bool ok = false;
        const QString chosen = QInputDialog::getItem(this, QCoreApplication::translate("InsightsDialog", "Объединить игроков"),
                                                     QCoreApplication::translate("InsightsDialog", "Тот же игрок под другим именем:"), others, 0, false, &ok);
        return ok ? chosen : QString();
    };
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("InsightsSummary"));
    openings_ = Table(this, "InsightsOpenings",
                      {QStringLiteral("ECO"), QCoreApplication::translate("InsightsDialog", "Дебют"), QCoreApplication::translate("InsightsDialog", "Цвет"),
                       QCoreApplication::translate("InsightsDialog", "Партий"), QCoreApplication::translate("InsightsDialog", "Очков за партию"),
                       QCoreApplication::translate("InsightsDialog", "Точность")});
    costliest_ = Table(this, "InsightsCostliest",
                       {QCoreApplication::translate("InsightsDialog", "Ход"), QCoreApplication::translate("InsightsDialog", "Потеря"),
                        QCoreApplication::translate("InsightsDialog", "Партия"), QCoreApplication::translate("InsightsDialog", "Дата")});
    costliest_->setToolTip(QCoreApplication::translate("InsightsDialog", "Двойной щелчок открывает партию на этом ходе"));
    questions_ = Table(this, "InsightsQuestions",
                       {QCoreApplication::translate("InsightsDialog", "Партии"), QCoreApplication::translate("InsightsDialog", "Партий"),
                        QCoreApplication::translate("InsightsDialog", "Очков за партию"), QCoreApplication::translate("InsightsDialog", "Точность")});
    auto* tables = new QHBoxLayout;
    tables->addWidget(openings_, 1);
    tables->addWidget(costliest_, 1);
    tables->addWidget(questions_, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    AddTrainButton(*buttons);
    AddJoinButton(*buttons);
    AddRepertoireButton(*buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(player_);
    layout->addWidget(summary_);
    layout->addLayout(BuildCharts(), 1);
    layout->addLayout(tables, 1);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Reacts to the user's choice; FillPlayers blocks this signal and calls ShowPlayer itself.
    connect(player_, &QComboBox::currentIndexChanged, this, [this](int) { ShowPlayer(player_->currentData().toStringList()); });
    connect(costliest_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        // A row number is used directly as an index into Costliest. That holds because ShowTables
        // fills the table in the same order and sorting is never turned on for it.
        if (row < 0 || std::size_t(row) >= insights_.Costliest.size())
            return;
        const TCostlyMistake& m = insights_.Costliest[std::size_t(row)];
        // The game's text is read from the database only now, on demand. If none comes back, the
        // double click does nothing.
        if (const TStoredGame game = StoredGameOf(*db_, m.Game); !game.Text.isEmpty())
            emit MistakeChosen(game, m.Ply);
    });
    FillPlayers(player);
}

QHBoxLayout* TInsightsDialog::BuildCharts()
{
    months_ = ChartView(this, "InsightsMonths");
    phases_ = ChartView(this, "InsightsPhases");
    speeds_ = ChartView(this, "InsightsSpeeds");
    // The split the third chart shows: speed, colour, result or the opponent's rating.
    splitChoice_ = new QComboBox(this);
    splitChoice_->setObjectName(QStringLiteral("InsightsSplitChoice"));
    // The choices are added before the signal is connected, because adding the first one changes
    // the current index and would call ShowSplit while the dialog is still being built.
    for (const char* split : kSplits)
        splitChoice_->addItem(QCoreApplication::translate("InsightsDialog", split));
    connect(splitChoice_, &QComboBox::currentIndexChanged, this, [this] { ShowSplit(); });
    auto* charts = new QHBoxLayout;
    charts->addWidget(months_, 1);
    charts->addWidget(phases_, 1);
    auto* split = new QVBoxLayout;
    split->addWidget(splitChoice_);
    split->addWidget(speeds_, 1);
    charts->addLayout(split, 1);
    return charts;
}

// Rebuilds the player box from the database and shows the group that holds the name in select. It
// runs at the start and again after a join. If the groups cannot be read, the box stays empty.
void TInsightsDialog::FillPlayers(const QString& select)
{
    // Clearing, adding and selecting would each fire the change signal and query figures for
    // players who are only passing through.
    const QSignalBlocker quiet(player_);
    player_->clear();
    // An unknown name leaves this at 0, so the first group is shown.
    int chosen = 0;
    if (const TResult<std::vector<TPlayerGroup>> groups = StoredPlayerGroups(*db_))
        for (const TPlayerGroup& group : groups.Value()) {
            // A group matches by any of its names, not just the first. The count before the item
            // is added is the index the item will get.
            if (group.Names.contains(select))
                chosen = player_->count();
            player_->addItem(QCoreApplication::translate("InsightsDialog", "%1 (партий: %2)").arg(group.Names.join(QStringLiteral(" / "))).arg(group.Games),
                             group.Names);
        }
    player_->setCurrentIndex(chosen);
    // Called directly since the signal is blocked. With an empty box the data is an empty list,
    // which ShowPlayer takes as no player.
    ShowPlayer(player_->currentData().toStringList());
}

void TInsightsDialog::AddRepertoireButton(QDialogButtonBox& buttons)
{
    // The player's tree of positions; a game chosen there opens as a costly mistake does.
    auto* repertoire = buttons.addButton(QCoreApplication::translate("InsightsDialog", "Репертуар"), QDialogButtonBox::ActionRole);
    repertoire->setObjectName(QStringLiteral("InsightsRepertoire"));
    connect(repertoire, &QPushButton::clicked, this, [this] {
        // Works on this dialog's own connection and gets all names of the group, where the
        // training dialog below is given a connection of its own and one name.
        auto* tree = new TRepertoireDialog(*db_, player_->currentData().toStringList(), separator_, this);
        tree->setAttribute(Qt::WA_DeleteOnClose);
        // Signal to signal: whoever listens for a chosen mistake also gets the games chosen in the
        // tree, with no code in between.
        connect(tree, &TRepertoireDialog::GameChosen, this, &TInsightsDialog::MistakeChosen);
        tree->open();
    });
}

void TInsightsDialog::AddJoinButton(QDialogButtonBox& buttons)
{
    // Two players who are one person under two names: joined in the database, for every later question.
    auto* join = buttons.addButton(QCoreApplication::translate("InsightsDialog", "Объединить с…"), QDialogButtonBox::ActionRole);
    join->setObjectName(QStringLiteral("InsightsJoin"));
    connect(join, &QPushButton::clicked, this, [this] {
        // A copy, taken before FillPlayers clears the box the names come from; its first name is
        // still needed to select the joined group.
        const QStringList current = player_->currentData().toStringList();
        QStringList others;
        // Each other group is offered by its first name alone, and the current one is left out so
        // that a player cannot be joined to himself.
        for (int k = 0; k < player_->count(); ++k)
            if (k != player_->currentIndex())
                others << player_->itemData(k).toStringList().value(0);
        // The question is not asked when there is nobody to join or no current player; that case
        // then ends like a cancel.
        const QString other = others.isEmpty() || current.isEmpty() ? QString() : ChooseJoin(others);
        if (other.isEmpty())
            return;
        // The join goes through a second connection to the same database, found by asking db_'s
        // connection for its database name. It is released when this handler returns.
        TResult<std::unique_ptr<TReviewDb>> own = TReviewDb::Open(QSqlDatabase::database(db_->Connection()).databaseName());
        // If opening or joining fails, the handler stops here and the dialog goes on showing what
        // it had.
        if (!own || !JoinNames(*own.Value(), other, current.front()))
            return;
        // Reads the groups again through db_ and selects the one holding the current name, which
        // also redraws the figures.
        FillPlayers(current.front());
    });
}

TInsightsDialog::~TInsightsDialog() = default;

void TInsightsDialog::AddTrainButton(QDialogButtonBox& buttons)
{
    // Every mistake of the player, by spaced repetition, with a connection of its own.
    auto* train = buttons.addButton(QCoreApplication::translate("InsightsDialog", "Учиться на этих ошибках"), QDialogButtonBox::ActionRole);
    train->setObjectName(QStringLiteral("InsightsTrain"));
    connect(train, &QPushButton::clicked, this, [this] {
        TResult<std::unique_ptr<TReviewDb>> own = TReviewDb::Open(QSqlDatabase::database(db_->Connection()).databaseName());
        if (!own)
            return;
        // The new connection moves into the training dialog, which deletes itself on closing. With
        // an empty player box value(0) gives an empty name, where front() would fail.
        auto* training = new TStoredTrainingDialog(std::move(own).Value(), player_->currentData().toStringList().value(0), this);
        training->setAttribute(Qt::WA_DeleteOnClose);
        training->open();
    });
}

// The one place where insights_ is set. An empty list of names asks no query, and a failed read is
// treated the same way: both leave empty figures, so the old player's numbers never stay on screen
// and the summary says there are no games.
void TInsightsDialog::ShowPlayer(const QStringList& names)
{
    const TResult<TInsights> read = names.isEmpty() ? TResult<TInsights>(TInsights{}) : PlayerInsights(*db_, names);
    insights_ = read ? read.Value() : TInsights{};
    const TInsights& in = insights_;
    summary_->setText(in.Games == 0 ? QCoreApplication::translate("InsightsDialog", "В базе нет партий этого игрока.")
                                    : QCoreApplication::translate("InsightsDialog", "Партий: %1 (+%2 =%3 −%4), точность %5 %, средняя потеря %6")
                                          .arg(in.Games)
                                          .arg(in.Wins)
                                          .arg(in.Draws)
                                          .arg(in.Losses)
                                          .arg(FormatFixed(in.Accuracy, 1, separator_), FormatFixed(in.AverageLoss / 100, 2, separator_)));
    // These four read insights_ and take no arguments, so they must come after it is replaced.
    ShowMonths();
    ShowPhases();
    ShowSplit();
    ShowTables();
}

void TInsightsDialog::ShowMonths()
{
    const TInsights& in = insights_;
    QChart* months = EmptiedChart(months_, QCoreApplication::translate("InsightsDialog", "Точность по месяцам"));
    auto* trend = new QLineSeries;
    trend->setName(QCoreApplication::translate("InsightsDialog", "точность, %"));
    QStringList monthNames;
    for (std::size_t i = 0; i < in.Months.size(); ++i) {
        // A month's place on the axis is its index, which is where the category axis puts the name
        // with the same index: the first month is at 0, the second at 1. Months missing from the
        // list therefore leave no gap in the line.
        trend->append(qreal(i), in.Months[i].Accuracy);
        monthNames << in.Months[i].Month;
    }
    // One month is a point, which a line alone would not draw.
    trend->setPointsVisible(true);
    // The series joins the chart before AddPercentAxes attaches its axes to it.
    months->addSeries(trend);
    AddPercentAxes(*months, *trend, monthNames, *months_);
}

void TInsightsDialog::ShowPhases()
{
    const TInsights& in = insights_;
    std::vector<double> accuracy, mistakes;
    // The figures carry no phase name here; they are matched to the three titles below by position
    // alone, so Phases must run opening, middlegame, endgame.
    for (const TPhaseFigures& f : in.Phases) {
        accuracy.push_back(f.Accuracy);
        mistakes.push_back(f.MistakesPer100);
    }
    // Both sets share the 0 to 100 scale: one is a percentage, the other a count per hundred
    // moves.
    FillBars(phases_, QCoreApplication::translate("InsightsDialog", "По стадиям партии"),
             {QCoreApplication::translate("InsightsDialog", "дебют"), QCoreApplication::translate("InsightsDialog", "миттельшпиль"),
              QCoreApplication::translate("InsightsDialog", "эндшпиль")},
             {{QCoreApplication::translate("InsightsDialog", "точность, %"), accuracy},
              {QCoreApplication::translate("InsightsDialog", "ошибок на 100 ходов"), mistakes}});
}

// Called for a new player and also when only the split is changed; the second case redraws this
// one chart from insights_ without touching the database.
void TInsightsDialog::ShowSplit()
{
    const TInsights& in = insights_;
    // The order must match kSplits, whose texts fill the choice box: index 2 is the result in
    // both. A new split has to be added at the same place in each.
    const std::vector<TSplitFigures>* splits[] = {&in.BySpeed, &in.ByColour, &in.ByResult, &in.ByOpponentRating};
    // The box reports -1 when nothing is selected; the clamp turns that into the first split and
    // keeps any index inside the array.
    const int chosen = std::clamp(splitChoice_->currentIndex(), 0, int(std::size(splits)) - 1);
    QStringList names;
    std::vector<double> accuracy, score;
    for (const TSplitFigures& f : *splits[chosen]) {
        names << SplitName(f.Name);
        accuracy.push_back(f.Accuracy);
        // Turned into a percentage to share the scale with accuracy: a score of 0.5 a game becomes
        // a bar of 50. The tables show the same figure undivided, as 0.50.
        score.push_back(100 * f.Score);
    }
    FillBars(speeds_, splitChoice_->itemText(chosen), names,
             {{QCoreApplication::translate("InsightsDialog", "точность, %"), accuracy},
              {QCoreApplication::translate("InsightsDialog", "очков, %"), score}});
}

// Rewrites all three tables from insights_. Setting an item deletes the one that was in the cell,
// so rows left from the last player need no clearing of their own.
void TInsightsDialog::ShowTables()
{
    const TInsights& in = insights_;
    openings_->setRowCount(int(in.Openings.size()));
    for (int row = 0; row < int(in.Openings.size()); ++row) {
        const TOpeningFigures& o = in.Openings[std::size_t(row)];
        // Side 0 is White, here and in the costliest moves below. The numbers are turned into text
        // with the dialog's decimal separator, so the cells are strings throughout.
        const QStringList cells{o.Eco, o.Name,
                                o.Side == 0 ? QCoreApplication::translate("InsightsDialog", "белые") : QCoreApplication::translate("InsightsDialog", "чёрные"),
                                QString::number(o.Games), FormatFixed(o.Score, 2, separator_), FormatFixed(o.Accuracy, 1, separator_)};
        for (int c = 0; c < int(cells.size()); ++c)
            openings_->setItem(row, c, new QTableWidgetItem(cells[c]));
    }
    // The splits players ask for: colour, speed, result, the opponent's rating.
    questions_->setRowCount(0);
    for (const std::vector<TSplitFigures>* split : {&in.ByColour, &in.BySpeed, &in.ByResult, &in.ByOpponentRating})
        for (const TSplitFigures& f : *split) {
            // The row count before inserting is the index of the new last row.
            const int row = questions_->rowCount();
            questions_->insertRow(row);
            const QStringList cells{SplitName(f.Name), QString::number(f.Games), FormatFixed(f.Score, 2, separator_),
                                    FormatFixed(f.Accuracy, 1, separator_)};
            for (int c = 0; c < int(cells.size()); ++c)
                questions_->setItem(row, c, new QTableWidgetItem(cells[c]));
        }
    // The rows keep the order of Costliest, since a double click finds its mistake by the row
    // number.
    costliest_->setRowCount(int(in.Costliest.size()));
    for (int row = 0; row < int(in.Costliest.size()); ++row) {
        const TCostlyMistake& m = in.Costliest[std::size_t(row)];
        // Move 12 with San "Nf3" reads "12. Nf3" for White and "12... Nf3" for Black. The loss is
        // divided by 100, so 150 shows as 1.50 with a point as separator, unless MateCost picks it
        // out to be put in words.
        const QStringList cells{QStringLiteral("%1%2 %3").arg(m.MoveNo).arg(m.Side == 0 ? QStringLiteral(".") : QStringLiteral("...")).arg(m.San),
                                MateCost(m.Loss, m.Mate) ? CostWords(m.Loss, m.Mate, std::nullopt, separator_) : FormatFixed(m.Loss / 100.0, 2, separator_),
                                m.White + QStringLiteral(" - ") + m.Black, m.Date};
        for (int c = 0; c < int(cells.size()); ++c)
            costliest_->setItem(row, c, new QTableWidgetItem(cells[c]));
    }
}

// Opens the dialog and returns at once, without waiting for it to close. A missing or unreadable
// database is reported through showBox, and no dialog is made.
void ShowPlayerInsights(const QString& player, QChar decimalSeparator, QWidget* parent,
                        const std::function<void(const TStoredGame&, int)>& openMistake,
                        const std::function<void(const QString&)>& showBox)
{
    const TAppSettings settings = LoadAppSettings();
    const QString path = ReviewDbPath(settings.DbPath);
    // Tested before opening, so that a database not yet made gets its own explanation instead of a
    // general error.
    if (!QFileInfo::exists(path)) {
        showBox(QCoreApplication::translate("InsightsDialog", "В базе анализов «%1» ещё нет партий: она пополняется законченными анализами.").arg(path));
        return;
    }
    TResult<std::unique_ptr<TReviewDb>> db = TReviewDb::Open(path);
    if (!db) {
        showBox(db.Error());
        return;
    }
    // Made on the heap because it outlives this call; it deletes itself when closed, and the
    // database connection goes with it.
    auto* dialog = new TInsightsDialog(std::move(db).Value(), player, decimalSeparator, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The callback is copied into the lambda, as the reference passed in may be gone by the time a
    // mistake is chosen. The parent is the connection's context: it must not be null, or Qt makes
    // no connection, and the link ends when the parent is destroyed.
    QObject::connect(dialog, &TInsightsDialog::MistakeChosen, parent, [openMistake](const TStoredGame& game, int ply) { openMistake(game, ply); });
    dialog->open();
}
