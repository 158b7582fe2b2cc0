/*
 * Takes the typed accounts through a chain of steps: Fetch checks them and starts a worker thread,
 * Fetched takes its result back in the window's thread, ReviewNewGames hands new games to a
 * separate process, and Reviewed reports how that ended. The steps share one watcher, one process,
 * one temporary file and the status label, so the fetch button stays disabled while a chain runs.
 * Each step adds its lines to the status text left by the one before.
 */
#include "fetch_dialog.h"

#include "app_settings.h"
#include "fetch/game_fetch.h"
#include "store/review_db.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace {

// What a fetch in the background hands back: the lines to show, the new games.
struct TFetched {
    QStringList Said, Games;
};

// A sibling program of the window: installed beside it, or in the build tree's folder of the command line.
QString CommandLineProgram()
{
    // The candidates are tried in order and the first executable one wins. An empty result means
    // there is no such program, and ReviewNewGames then reports that instead of starting a
    // process.
    const QString here = QCoreApplication::applicationDirPath();
    for (const QString& path : {here + QStringLiteral("/ladyevid-cli"), here + QStringLiteral("/../cli/ladyevid-cli"),
                                here + QStringLiteral("/../src/cli/ladyevid-cli")})
        if (QFileInfo(path).isExecutable())
            return QFileInfo(path).canonicalFilePath();
    return {};
}

// Runs on a worker thread, so it touches no widget and returns all it has to say. Accounts are
// fetched one after another, and a failure adds its error to Said without stopping the accounts
// after it.
TFetched FetchAll(const QStringList& accounts)
{
    TFetched out;
    for (const QString& name : accounts) {
        // Fetch has already checked these names, but only the strings cross to this thread, so
        // each is parsed again to get the account value the calls below need.
        const TResult<TSiteAccount> account = ParseSiteAccount(name);
        if (!account) {
            out.Said << account.Error();
            continue;
        }
        TFetchOptions options;
        // Each account gets its own file, and the same options go to FetchReport afterwards.
        options.File = DefaultGamesFile(account.Value());
        const TResult<TFetchResult> fetched = FetchGames(account.Value(), options);
        if (!fetched) {
            out.Said << fetched.Error();
            continue;
        }
        out.Games << fetched.Value().NewGames;
        out.Said << FetchReport(account.Value(), options, fetched.Value());
    }
    return out;
}

}  // namespace

TFetchDialog::TFetchDialog(std::function<void(const QString&)> showInsights, QWidget* parent)
    : QDialog(parent), showInsights_(std::move(showInsights))
{
    setWindowTitle(QCoreApplication::translate("FetchDialog", "Партии с сайта"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QCoreApplication::translate("FetchDialog", "Учётные записи (lichess:ИМЯ, chesscom:ИМЯ через запятую):"), this));
    // The saved list is joined with a comma and a space. Fetch splits at the comma and trims, so
    // the shown text reads back as the same accounts.
    accounts_ = new QLineEdit(LoadAppSettings().FetchAccounts.join(QStringLiteral(", ")), this);
    accounts_->setObjectName(QStringLiteral("FetchAccounts"));
    accounts_->setPlaceholderText(QStringLiteral("lichess:…, chesscom:…"));
    layout->addWidget(accounts_);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("FetchStatus"));
    status_->setWordWrap(true);
    status_->setTextFormat(Qt::PlainText);  // the sites' words are shown as they are, never as markup
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(status_);
    auto* buttons = new QHBoxLayout;
    fetchButton_ = new QPushButton(QCoreApplication::translate("FetchDialog", "Загрузить"), this);
    fetchButton_->setObjectName(QStringLiteral("FetchButton"));
    insightsButton_ = new QPushButton(QCoreApplication::translate("FetchDialog", "Статистика игрока"), this);
    insightsButton_->setObjectName(QStringLiteral("FetchInsightsButton"));
    // There is no player to show until Fetch has set player_, so the button waits for a fetch to
    // end.
    insightsButton_->setEnabled(false);
    buttons->addWidget(fetchButton_);
    buttons->addWidget(insightsButton_);
    layout->addLayout(buttons);
    connect(fetchButton_, &QPushButton::clicked, this, &TFetchDialog::Fetch);
    connect(insightsButton_, &QPushButton::clicked, this, [this] { showInsights_(player_); });
    connect(&watcher_, &QFutureWatcher<QStringList>::finished, this, &TFetchDialog::Fetched);
    connect(&review_, &QProcess::finished, this, [this](int code) { Reviewed(code); });
    resize(560, 220);
}

TFetchDialog::~TFetchDialog()
{
    // Blocks until FetchAll has returned. A running review is then asked to end and given five
    // seconds; past that, QProcess's own destructor kills it.
    watcher_.waitForFinished();
    if (review_.state() != QProcess::NotRunning) {
        review_.terminate();
        review_.waitForFinished(5000);
    }
}

void TFetchDialog::Fetch()
{
    QStringList accounts;
    // Stray commas are harmless: "lichess:A,,chesscom:B" gives two accounts, as empty parts are
    // dropped.
    for (const QString& part : accounts_->text().split(QLatin1Char(','), Qt::SkipEmptyParts))
        accounts << part.trimmed();
    // The errors of all the names are gathered before anything is saved or fetched, so one wrong
    // name stops the whole fetch and the user sees every error at once.
    QStringList wrong;
    for (const QString& name : accounts)
        if (const TResult<TSiteAccount> account = ParseSiteAccount(name); !account)
            wrong << account.Error();
    if (accounts.isEmpty() || !wrong.isEmpty()) {
        status_->setText(accounts.isEmpty() ? QCoreApplication::translate("FetchDialog", "Укажите хотя бы одну учётную запись.") : wrong.join(QLatin1Char('\n')));
        return;
    }
    // Loaded afresh and saved with one field changed, so the other settings keep their stored
    // values.
    TAppSettings settings = LoadAppSettings();
    settings.FetchAccounts = accounts;
    SaveAppSettings(settings);
    // Everything after the first colon: "lichess:Bob" gives "Bob". The list is known not to be
    // empty here.
    player_ = accounts.front().section(QLatin1Char(':'), 1);
    fetchButton_->setEnabled(false);
    insightsButton_->setEnabled(false);
    status_->setText(QCoreApplication::translate("FetchDialog", "Загрузка партий…"));
    // The lambda holds its own copy of the accounts and nothing of the dialog. Both lists travel
    // as one, with the "\x1f" entry marking where the games begin.
    watcher_.setFuture(QtConcurrent::run([accounts] {
        const TFetched fetched = FetchAll(accounts);
        return QStringList(fetched.Said) << QStringLiteral("\x1f") << fetched.Games;
    }));
}

void TFetchDialog::Fetched()
{
    const QStringList all = watcher_.result();
    // With two lines said and one game the list is {line, line, "\x1f", game}: split is 2, the
    // lines are the first two entries and the games start at 3.
    const qsizetype split = all.indexOf(QStringLiteral("\x1f"));
    status_->setText(all.mid(0, split).join(QLatin1Char('\n')));
    const QStringList games = all.mid(split + 1);
    // With nothing to review the chain ends here, and the statistics can be opened on what the
    // database already holds.
    if (games.isEmpty()) {
        fetchButton_->setEnabled(true);
        insightsButton_->setEnabled(true);
        return;
    }
    ReviewNewGames(games);
}

void TFetchDialog::ReviewNewGames(const QStringList& games)
{
    const TAppSettings settings = LoadAppSettings();
    const QString program = CommandLineProgram();
    // The file of the new games is made once and written anew for each fetch.
    if (program.isEmpty() || settings.NoDb || (!newGames_.isOpen() && !newGames_.open())) {
        status_->setText(status_->text() + QLatin1Char('\n') +
                         QCoreApplication::translate("FetchDialog", "Новые партии не разобраны: рядом с окном нет программы ladyevid-cli, "
                                                                    "или в настройках выбрано не сохранять анализы."));
        fetchButton_->setEnabled(true);
        return;
    }
    // Emptied and rewound first, or a shorter set of games would leave the tail of the last fetch
    // behind it.
    newGames_.resize(0);
    newGames_.seek(0);
    newGames_.write((games.join(QStringLiteral("\n\n")) + QStringLiteral("\n")).toUtf8());
    // The other program reads the file by its name, so the buffered text must reach the disk
    // before it starts.
    newGames_.flush();
    // The same engine, budget and database as the window's reviews; each argument passed as it is, no shell.
    QStringList args{QStringLiteral("--all-games"), QStringLiteral("--db"), ReviewDbPath(settings.DbPath)};
    if (!settings.EnginePath.isEmpty())
        args << QStringLiteral("--engine") << settings.EnginePath;
    // A node count takes precedence over time. With Nodes 0 and SearchMs 0 the arguments are
    // --movetime 1000.
    if (settings.Nodes > 0)
        args << QStringLiteral("--nodes") << QString::number(settings.Nodes);
    else
        args << QStringLiteral("--movetime") << QString::number(settings.SearchMs > 0 ? settings.SearchMs : 1000);
    args << newGames_.fileName();
    status_->setText(status_->text() + QLatin1Char('\n') +
                     QCoreApplication::translate("FetchDialog", "Разбор новых партий в фоне: %1…").arg(games.size()));
    review_.start(program, args);
}

void TFetchDialog::Reviewed(int code)
{
    // On failure only the last line of the program's error output is shown, after trimming so that
    // a final line break does not make that line empty.
    status_->setText(status_->text() + QLatin1Char('\n') +
                     (code == 0 ? QCoreApplication::translate("FetchDialog", "Новые партии разобраны и сохранены в базе анализов.")
                                : QCoreApplication::translate("FetchDialog", "Разбор закончился с кодом %1: %2")
                                      .arg(code)
                                      .arg(QString::fromUtf8(review_.readAllStandardError()).trimmed().section(QLatin1Char('\n'), -1))));
    fetchButton_->setEnabled(true);
    insightsButton_->setEnabled(true);
}
