#include "board_panel.h"
#include "formats/pgn_export.h"
#include "engine/engine_probe.h"
#include "chess/apply_move.h"
#include "result_tree_model.h"
#include "util/language.h"
#include "main_window.h"
#include "fake_view.h"
#include "review_session.h"
#include "eval_bar.h"
#include "move_list.h"
#include "review/tried_move.h"
#include "chess/board.h"
#include "test_util.h"

#include <QComboBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSplitter>
#include <QDir>
#include <QBarCategoryAxis>
#include <QLabel>
#include <QAbstractAxis>
#include <QLineSeries>
#include <QMenuBar>
#include <QMenu>
#include <QMessageBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include "game_chooser.h"
#include "util/text_decode.h"

#include <QTableWidget>
#include <gtest/gtest.h>

#include <map>

#include "board_widget.h"
#include "eval_graph.h"
#include "settings_dialog.h"
#include "review/accuracy.h"
#include "review/move_assessment.h"
#include "review/review_summary.h"
#include "annotations/move_label.h"
#include "summary_panel.h"
#include "store/insights.h"
#include "insights_dialog.h"
#include "stored_training_dialog.h"
#include "app_settings.h"
#include "chess/fen.h"
#include "util/number_format.h"

#include <QBarSeries>
#include <QChart>
#include <QChartView>
#include <QJsonArray>
#include <QJsonObject>
#include <QFile>
#include <QJsonDocument>
#include <QMimeData>
#include <QToolButton>
#include <QTreeWidget>
#include <QListWidget>
#include <QUrl>

namespace {

TEngineConfig FakeEngine(const char* script)
{
    TEngineConfig config;
    config.Program = QStringLiteral(LADYEVID_FAKE_ENGINE);
    config.Arguments = {QStringLiteral(LADYEVID_TEST_DATA "/engine/") + QLatin1String(script)};
    config.Timeouts.ReadyMs = 500;
    return config;
}

// The scripted engines answer in the order of their script, one search per
// half-move: the window's settings keep it to one engine at a time and one
// broad search.
TEngineConfig OneEngine(TEngineConfig config)
{
    TAppSettings settings = LoadAppSettings();
    settings.Jobs = 1;
    settings.BroadSearch = true;
    SaveAppSettings(settings);
    return config;
}

// Lets the window's events run until `done` says so, or a minute has passed.
bool WaitUntil(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(60000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return done();
}

struct Window {
    TReviewWindow form;
    QStringList boxes;
    QStringList questions;  // every question asked, in order
    QMessageBox::StandardButton answer = QMessageBox::Discard;
    QString savePath;       // what the save dialog gives
    std::function<void(const QString&)> windowsBox;  // the window's own message box

    explicit Window(const char* script = "short-game.script") : form(OneEngine(FakeEngine(script)))
    {
        windowsBox = form.ShowBox;
        form.ShowBox = [this](const QString& text) { boxes << text; };
        form.ChooseFile = [] { return QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn"); };
        form.ChooseSaveFile = [this](const QString&, const QString&, const QString&) { return savePath; };
        form.Ask = [this](const QString& question, QMessageBox::StandardButtons) {
            questions << question;
            return answer;
        };
        form.State().Settings.SearchMs = 50;
        form.show();
        // The window says at start that the tests' folder has no rules file.
        QCoreApplication::processEvents();
        boxes.clear();
    }
    template <typename W>
    W* Get(const char* name) { return form.findChild<W*>(QLatin1String(name)); }
    // A run or a longer look goes on in the engine's thread while the window takes its events.
    void WaitIdle() { EXPECT_TRUE(WaitUntil([this] { return !form.Busy(); })) << "the engine's job never ended"; }
    // «Открыть...» (the file ChooseFile gives), then «Анализ» to the end.
    void OpenAndReview()
    {
        QTest::mouseClick(Get<QPushButton>("Button3"), Qt::LeftButton);
        QTest::mouseClick(Get<QPushButton>("Button1"), Qt::LeftButton);
        WaitIdle();
    }
    QTreeView* Tree() { return Get<QTreeView>("TreeView1"); }
    // The tree's top row ("Партия"), a row's child, its text and its row count.
    QModelIndex Top() { return Tree()->model()->index(0, 0); }
    QModelIndex Child(const QModelIndex& parent, int row) { return Tree()->model()->index(row, 0, parent); }
    int Rows(const QModelIndex& parent) { return Tree()->model()->rowCount(parent); }
    QString Current() { return Tree()->currentIndex().data().toString(); }
    TBoard Board() { return Get<TBoardWidget>("RichEdit1")->Position(); }
    QString Memo() { return Get<QPlainTextEdit>("Memo1")->toPlainText(); }
    // The move list writes the first half-move as the review does once it is analysed ("e2-e4", not "e4").
    bool ShowsAnalysed()
    {
        const QTableWidgetItem* first = Get<TMoveList>("MoveList")->item(0, 0);
        return first != nullptr && first->text().contains(QLatin1Char('-'));
    }
};

}  // namespace

TEST(Window, StartUpState)
{
    Window w;
    EXPECT_EQ(w.form.windowTitle(), Q("Ладьевид v1.2"));
    EXPECT_EQ(w.form.minimumSize(), QSize(868, 600));
    EXPECT_GT(w.form.maximumWidth(), 868);
    EXPECT_EQ(w.Get<QPushButton>("Button3")->text(), Q("Открыть..."));
    EXPECT_EQ(w.Get<QPushButton>("Button1")->text(), Q("Анализ"));
    EXPECT_EQ(w.Get<QPushButton>("Button2")->text(), Q("Стоп!"));
    QComboBox* timer = w.Get<QComboBox>("ComboBoxTimer");
    ASSERT_EQ(timer->count(), 3);
    EXPECT_EQ(timer->itemText(2), Q("3 сек/ход"));
    EXPECT_EQ(timer->currentIndex(), 0);
    ASSERT_EQ(w.Rows({}), 1);
    EXPECT_EQ(w.Top().data().toString(), Q("Партия"));
    EXPECT_EQ(w.Board(), TBoard{});
    for (const char* name : {"Label1", "Label11"})
        EXPECT_TRUE(w.Get<QLabel>(name)->text().isEmpty()) << name;
    EXPECT_EQ(w.Get<QLabel>("Label10")->text(), Q("a      b     c     d     e     f     g      h"));
    EXPECT_EQ(w.Get<QLabel>("Label2")->text(), QStringLiteral("8"));
    EXPECT_TRUE(w.Get<QLineEdit>("Edit1")->text().isEmpty());
    EXPECT_TRUE(w.Memo().isEmpty());

    QStringList order;
    QWidget* start = w.Get<QWidget>("Memo1");
    for (QWidget* x = start; order.size() < 8; x = x->nextInFocusChain())
        if (x->focusPolicy() & Qt::TabFocus)
            order << x->objectName();
    EXPECT_EQ(order, QStringList({"Memo1", "Edit1", "Button1", "TreeView1", "Button2", "Button3", "RichEdit1",
                                  "ComboBoxTimer"}));
    timer->setCurrentIndex(2);
    EXPECT_EQ(w.form.State().Settings.SearchMs, 3000);
}

TEST(Window, OpenRunAndNavigate)
{
    Window w;
    QTest::mouseClick(w.Get<QPushButton>("Button3"), Qt::LeftButton);
    EXPECT_EQ(w.Get<QLineEdit>("Edit1")->text(), QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn"));
    EXPECT_EQ(w.Get<QLabel>("Label1")->text(), Q("Белый - Чёрный"));
    EXPECT_EQ(w.Get<QLabel>("Label11")->text(), QStringLiteral(", , "));
    EXPECT_TRUE(w.Memo().contains(QStringLiteral("1. e4 e5 2. Nf3 Nc6 *")));
    EXPECT_EQ(w.Board(), InitialBoard());

    QTest::mouseClick(w.Get<QPushButton>("Button1"), Qt::LeftButton);
    w.WaitIdle();
    EXPECT_TRUE(w.boxes.isEmpty()) << w.boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(w.Get<QPushButton>("Button1")->isEnabled());
    const QModelIndex root = w.Top();
    ASSERT_EQ(w.Rows(root), 3);
    const QModelIndex moves = w.Child(root, 0);
    ASSERT_EQ(w.Rows(moves), 4);
    EXPECT_EQ(w.Child(moves, 3).data().toString(), Q("2. ... Кb8-c6"));
    EXPECT_EQ(w.Child(root, 1).data().toString(), Q("Статистика"));
    EXPECT_EQ(w.Child(root, 2).data().toString(), Q("Точность"));

    // The second move of an expected line gets its nodes when it is opened.
    auto expectation = [&w](const QModelIndex& item) {
        for (int i = 0; i < w.Rows(item); ++i)
            if (w.Child(item, i).data().toString().startsWith(Q("Теперь ожидается")))
                return w.Child(item, i);
        return QModelIndex();
    };
    const QModelIndex first = expectation(w.Child(moves, 0));
    ASSERT_TRUE(first.isValid());
    const QModelIndex second = expectation(first);
    ASSERT_TRUE(second.isValid());
    EXPECT_EQ(w.Rows(second), 0);
    EXPECT_TRUE(w.Tree()->model()->hasChildren(second)) << "shown as a node that opens";
    for (const QModelIndex& opened : {w.Child(moves, 0), first, second})
        w.Tree()->expand(opened);
    QCoreApplication::processEvents();
    EXPECT_GT(w.Rows(second), 1);
    EXPECT_TRUE(w.Child(second, 0).data().toString().startsWith(Q("Оценка: ")));

    // A click on a move node, then arrow keys through the tree.
    w.Tree()->expandAll();
    w.Tree()->scrollTo(w.Child(moves, 0));
    // On the caption's start: a column as wide as its longest line reaches past the viewport.
    const QRect caption = w.Tree()->visualRect(w.Child(moves, 0));
    QTest::mouseClick(w.Tree()->viewport(), Qt::LeftButton, {}, QPoint(caption.left() + 10, caption.center().y()));
    EXPECT_TRUE(w.Memo().startsWith(QStringLiteral("1. e2-e4"))) << w.Memo().toStdString();
    TBoard afterE4 = InitialBoard();
    ApplyMove(QStringLiteral("e2e4"), afterE4);
    EXPECT_EQ(w.Board(), afterE4);

    w.Tree()->setFocus();
    // In the tree too, Left and Right step through the game.
    QTest::keyClick(w.Tree(), Qt::Key_Right);
    EXPECT_TRUE(w.Memo().startsWith(QStringLiteral("1. ... e7-e5"))) << w.Memo().toStdString();
    QTest::keyClick(w.Tree(), Qt::Key_Left);
    EXPECT_TRUE(w.Memo().startsWith(QStringLiteral("1. e2-e4"))) << w.Memo().toStdString();
    QTest::keyClick(w.Tree(), Qt::Key_Right);
    EXPECT_TRUE(w.Memo().startsWith(QStringLiteral("1. ... e7-e5"))) << w.Memo().toStdString();
    QTest::keyClick(w.Tree(), Qt::Key_Minus);  // the tree's own keys: collapse, then down to the next move
    QTest::keyClick(w.Tree(), Qt::Key_Down);
    EXPECT_TRUE(w.Memo().startsWith(Q("2. Кg1-f3"))) << w.Memo().toStdString();
    ApplyMove(QStringLiteral("e7e5"), afterE4);
    ApplyMove(QStringLiteral("g1f3"), afterE4);
    EXPECT_EQ(w.Board(), afterE4);

}

// The run goes on in the engine's thread: the window's own events are never
// held up for long, and the tree can be opened and read while it grows.
TEST(Window, RespondsDuringARun)
{
    Window w("slow-searches.script");
    w.form.OpenPath(QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn"));
    QElapsedTimer clock;
    qint64 last = -1, longest = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &w.form, [&] {
        const qint64 now = clock.elapsed();
        if (last >= 0)
            longest = std::max(longest, now - last);
        last = now;
    });
    // Once the first half-move is shown, its expected line is opened.
    QModelIndex opened;
    QTimer open;
    QObject::connect(&open, &QTimer::timeout, &w.form, [&] {
        if (opened.isValid() || w.Rows(w.Top()) == 0 || w.Rows(w.Child(w.Top(), 0)) == 0)
            return;
        const QModelIndex first = w.Child(w.Child(w.Top(), 0), 0);
        for (int i = 0; i < w.Rows(first); ++i)
            if (w.Child(first, i).data().toString().startsWith(Q("Теперь ожидается")))
                opened = w.Child(first, i);
        w.Tree()->expand(first);
        w.Tree()->expand(opened);
    });
    clock.start();
    tick.start(10);
    open.start(20);
    w.Get<QPushButton>("Button1")->click();
    EXPECT_TRUE(w.form.Busy());
    w.WaitIdle();
    tick.stop();
    // A window held up by the run would miss its ticks for a whole search
    // (600 ms); a busy machine may delay one tick by tens of milliseconds.
    // ladyevid-bench measures the gaps; this only tells the fault apart.
    EXPECT_LT(longest, 300) << "the window's thread was held up";
    ASSERT_TRUE(opened.isValid());
    EXPECT_TRUE(w.Tree()->isExpanded(opened)) << "still open as the tree grew";
    EXPECT_GT(w.Rows(opened), 1);
    EXPECT_EQ(w.Rows(w.Child(w.Top(), 0)), 4);
    EXPECT_TRUE(w.boxes.isEmpty()) << w.boxes.join(QLatin1Char('\n')).toStdString();

    // A message of the run is a box the run does not wait for: the window's
    // own box, left open, keeps nothing from ending.
    Window m("never-ready.script");
    m.form.OpenPath(QStringLiteral(LADYEVID_TEST_DATA "/pgn/one_move.pgn"));
    m.form.ShowBox = m.windowsBox;
    m.Get<QPushButton>("Button1")->click();
    m.WaitIdle();
    EXPECT_EQ(m.form.State().Result.Searches.size(), 1u);
    const QList<QMessageBox*> boxes = m.form.findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0]->isVisible());
    EXPECT_TRUE(boxes[0]->text().startsWith(QString::fromUtf8(kEngineNotReady))) << boxes[0]->text().toStdString();
}

TEST(Window, StopAndCloseDuringARun)
{
    {
        // A stop while the first half-move is searched: that half-move is finished and shown.
        Window w("slow-first.script");
        w.form.OpenPath(QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn"));
        EXPECT_FALSE(w.Get<QPushButton>("Button2")->isEnabled()) << "nothing to stop";
        QString during;
        // Once the first half-move is under way (its progress shown), however slowly a busy machine got there.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &w.form, [&] {
            if (!during.isEmpty() || !w.Get<QProgressBar>("ProgressBar1")->isVisible())
                return;
            EXPECT_FALSE(w.Get<QPushButton>("Button3")->isEnabled()) << "no opening during a run";
            w.Get<QPushButton>("Button2")->click();
            // Until the half-move under way ends, the window says it is stopping.
            during = w.Get<QProgressBar>("ProgressBar1")->text();
            EXPECT_FALSE(w.Get<QPushButton>("Button2")->isEnabled());
        });
        watch.start(10);
        w.Get<QPushButton>("Button1")->click();
        w.WaitIdle();
        EXPECT_TRUE(during.startsWith(Q("Остановка"))) << during.toStdString();
        ASSERT_EQ(w.Rows(w.Child(w.Top(), 0)), 1);
        EXPECT_EQ(w.Child(w.Top(), 1).data().toString(), Q("Статистика"));
        EXPECT_TRUE(w.boxes.isEmpty());
    }
    {
        // Closed while the first half-move is searched (slowly, so that no busy
        // machine finishes it before the close).
        Window w("slow-first.script");
        w.form.OpenPath(QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn"));
        QTimer::singleShot(0, &w.form, [&] { w.form.close(); });
        w.Get<QPushButton>("Button1")->click();
        w.WaitIdle();
        EXPECT_FALSE(w.form.isVisible());
        EXPECT_FALSE(w.form.State().Run.Running);
        EXPECT_EQ(w.form.Engine().EngineProcessId(), 0u);
        EXPECT_TRUE(w.boxes.isEmpty()) << "closing shows no engine messages";
        EXPECT_TRUE(w.questions.isEmpty()) << "nothing analysed, nothing to keep";
    }
    {
        // Closed once a half-move is analysed: the question a close after Stop asks.
        Window w("slow-searches.script");
        w.form.OpenPath(QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn"));
        w.answer = QMessageBox::Discard;
        // Closed as soon as the first half-move is shown, while the second is searched.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &w.form, [&] {
            if (w.ShowsAnalysed() && w.form.isVisible())
                w.form.close();
        });
        watch.start(20);
        w.Get<QPushButton>("Button1")->click();
        w.WaitIdle();
        ASSERT_GE(w.form.State().Result.Searches.size(), 1u);
        ASSERT_LT(w.form.State().Result.Searches.size(), 4u) << "closed during the run";
        EXPECT_EQ(w.questions, QStringList{Q("Анализ партии не сохранён. Сохранить его?")});
        EXPECT_FALSE(w.form.isVisible());
    }
    {
        // A close during a run that the user then cancels leaves the run running to its end.
        Window w("slow-searches.script");
        w.form.OpenPath(QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn"));
        w.answer = QMessageBox::Cancel;
        bool closed = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &w.form, [&] {
            // Once the window shows a half-move analysed (the review's own state may be ahead of it).
            if (!closed && w.ShowsAnalysed()) {
                closed = true;
                w.form.close();
            }
        });
        watch.start(20);
        w.Get<QPushButton>("Button1")->click();
        w.WaitIdle();
        QCoreApplication::processEvents();
        ASSERT_TRUE(closed);
        EXPECT_TRUE(w.form.isVisible()) << "the close was cancelled";
        EXPECT_EQ(w.questions, QStringList{Q("Анализ партии не сохранён. Сохранить его?")});
        EXPECT_EQ(w.form.State().Result.Searches.size(), 4u) << "the run went on: " << w.boxes.join(QLatin1Char('\n')).toStdString();
    }
    {
        // Saved when the close during a run asks: the run stops, the review is saved, the window closes.
        QTemporaryDir dir;
        Window w("slow-searches.script");
        w.form.OpenPath(QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn"));
        w.answer = QMessageBox::Save;
        w.savePath = dir.filePath(QStringLiteral("short.ladyevid"));
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &w.form, [&] {
            if (w.ShowsAnalysed() && w.form.isVisible())
                w.form.close();
        });
        watch.start(20);
        w.Get<QPushButton>("Button1")->click();
        w.WaitIdle();
        QCoreApplication::processEvents();
        EXPECT_FALSE(w.form.isVisible());
        EXPECT_EQ(w.questions.size(), 1);
        EXPECT_TRUE(QFileInfo::exists(w.savePath)) << "what the run analysed is saved";
    }
    {
        // Destroyed during a run without a close (the program quitting): the
        // run is cut short and its engine ended; nothing waits for ever.
        auto w = std::make_unique<Window>("slow-searches.script");
        w->form.OpenPath(QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn"));
        w->Get<QPushButton>("Button1")->click();
        QTest::qWait(300);
        ASSERT_TRUE(w->form.Busy());
        w.reset();
    }
}

// A review is saved, reopened from "Открыть..." without the engine, exported
// as PGN; a stopped run continues; nothing unsaved goes without a question.
TEST(Window, KeepTheReview)
{
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("short.ladyevid"));
    QStringList shownTree;
    {
        Window w;
        w.form.OpenPath(QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn"));
        EXPECT_FALSE(w.Get<QPushButton>("SaveButton")->isEnabled());
        w.Get<QPushButton>("Button1")->click();
        w.WaitIdle();
        ASSERT_TRUE(w.Get<QPushButton>("SaveButton")->isEnabled());
        shownTree = TreeLines(w.form.State().Result.Tree);

        // Another run would throw the review away: the question comes first, and Cancel keeps all.
        w.answer = QMessageBox::Cancel;
        w.Get<QPushButton>("Button1")->click();
        w.WaitIdle();
        EXPECT_EQ(w.questions, QStringList{Q("Анализ партии не сохранён. Сохранить его?")});
        EXPECT_EQ(TreeLines(w.form.State().Result.Tree), shownTree);

        w.savePath = saved;
        EXPECT_TRUE(w.form.SaveReviewAs());
        w.savePath = dir.filePath(QStringLiteral("short.pgn"));
        EXPECT_TRUE(w.form.SavePgnAs());
        QFile pgn(w.savePath);
        ASSERT_TRUE(pgn.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(pgn.readAll()).contains(QStringLiteral("[%eval ")));
        // The page, through the save button's menu, headed as the window is.
        w.savePath = dir.filePath(QStringLiteral("short.html"));
        const QList<QAction*> saves = w.Get<QPushButton>("SaveButton")->menu()->actions();
        const auto page = std::find_if(saves.begin(), saves.end(), [](QAction* a) { return a->text() == Q("Страница (HTML)"); });
        ASSERT_NE(page, saves.end());
        (*page)->trigger();
        QFile html(w.savePath);
        ASSERT_TRUE(html.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(html.readAll());
        EXPECT_TRUE(text.contains(QStringLiteral("<h1>") + w.Get<QLabel>("Label1")->text().toHtmlEscaped() + QStringLiteral("</h1>")))
            << text.left(2000).toStdString();
        const QString opening = QStringLiteral("id=\"review-data\">");
        const qsizetype data = text.indexOf(opening) + opening.size();
        const QJsonObject review = QJsonDocument::fromJson(text.mid(data, text.indexOf(QStringLiteral("</script>"), data) - data).toUtf8()).object();
        EXPECT_EQ(review.value(QStringLiteral("moves")).toArray().size(), qsizetype(w.form.State().Result.Searches.size()))
            << "every half-move analysed";
        w.questions.clear();
        w.form.close();
        EXPECT_TRUE(w.questions.isEmpty()) << "a saved review closes without a question";
    }
    {
        // Reopened with an engine that would crash if it were asked anything.
        Window w("crash.script");
        w.form.ChooseFile = [&saved] { return saved; };
        w.Get<QPushButton>("Button3")->click();
        EXPECT_TRUE(w.boxes.isEmpty()) << w.boxes.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(w.Get<QLineEdit>("Edit1")->text(), saved);
        EXPECT_EQ(TreeLines(w.form.State().Result.Tree), shownTree);
        EXPECT_EQ(w.form.Engine().EngineProcessId(), 0u);
    }
    {
        // Stopped after the first half-move, then continued from the second.
        Window w("slow-first.script");
        w.form.OpenPath(QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn"));
        // Stopped once the first half-move is under way, however slowly a busy machine got there.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &w.form, [&] {
            if (w.Get<QProgressBar>("ProgressBar1")->isVisible() && w.Get<QPushButton>("Button2")->isEnabled())
                w.Get<QPushButton>("Button2")->click();
        });
        watch.start(10);
        w.Get<QPushButton>("Button1")->click();
        w.WaitIdle();
        watch.stop();
        ASSERT_EQ(w.form.State().Result.Searches.size(), 1u);
        // That part of a review never replaces the whole review saved before.
        QFile whole(saved);
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        const QByteArray full = whole.readAll();
        whole.close();
        w.savePath = saved;
        EXPECT_FALSE(w.form.SaveReviewAs());
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        EXPECT_EQ(whole.readAll(), full);
        EXPECT_TRUE(w.boxes.join(QLatin1Char('\n')).contains(Q("не перезаписан"))) << w.boxes.join(QLatin1Char('\n')).toStdString();
        w.answer = QMessageBox::Yes;
        w.Get<QPushButton>("Button1")->click();
        w.WaitIdle();
        EXPECT_EQ(w.questions.value(0), Q("Анализ остановлен на ходе 1. ... e5. Продолжить с него?\n«Нет» — начать анализ заново."));
        EXPECT_EQ(w.form.State().Result.Searches.size(), 4u);
    }
}

// A file of several games: the chooser asks which, and another game of the
// same file can be chosen later without the file dialog.
TEST(Window, GamesOfAFile)
{
    Window w;
    std::vector<int> offered;
    int answer = 2;
    w.form.ChooseGameOf = [&](const std::vector<TGameEntry>& games, int current) {
        offered = {int(games.size()), current};
        return answer;
    };
    w.form.OpenPath(QStringLiteral(LADYEVID_TEST_DATA "/pgn/two_games.pgn"));
    EXPECT_EQ(offered, std::vector<int>({2, 1}));
    EXPECT_EQ(w.Get<QLabel>("Label1")->text(), Q("C - D (2450)"));
    QPushButton* games = w.Get<QPushButton>("Button4");
    ASSERT_TRUE(games->isEnabled());
    answer = 1;
    QTest::mouseClick(games, Qt::LeftButton);
    EXPECT_EQ(offered, std::vector<int>({2, 2}));
    EXPECT_EQ(w.Get<QLabel>("Label1")->text(), Q("A (2100) - B"));
    answer = 0;  // cancelled: the open game stays
    QTest::mouseClick(games, Qt::LeftButton);
    EXPECT_EQ(w.Get<QLabel>("Label1")->text(), Q("A (2100) - B"));
    w.form.OpenPath(QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn"));
    EXPECT_FALSE(games->isEnabled());

    // The chooser itself: filtered by what is typed, sorted by a click on a column.
    const TResult<TTextLines> lines = ReadTextLines(QStringLiteral(LADYEVID_TEST_DATA "/pgn/two_games.pgn"));
    TGameChooser chooser(IndexGames(lines.Value()), 1);
    EXPECT_EQ(chooser.Chosen(), 1);
    auto* table = chooser.findChild<QTableWidget*>(QStringLiteral("GameTable"));
    // Typed while the table has the keys, the text goes into the filter.
    QTest::keyClicks(table, QStringLiteral("second"));
    EXPECT_EQ(chooser.findChild<QLineEdit*>(QStringLiteral("GameFilter"))->text(), QStringLiteral("second"));
    EXPECT_EQ(chooser.Chosen(), 2);
    EXPECT_TRUE(table->isRowHidden(0));
    EXPECT_TRUE(table->isSortingEnabled());
    // As wide as its columns, the last one (the half-moves) on the screen, within nine tenths of it.
    const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
    int columns = 0;
    for (int c = 0; c < table->columnCount(); ++c)
        columns += table->columnWidth(c);
    EXPECT_LE(chooser.width(), screen * 9 / 10);
    EXPECT_GE(chooser.width(), std::min(columns, screen * 9 / 10 - 40)) << "every column shown";
}

// The window grows: the board takes the room it gets, its labels stay beside
// their rows and columns, and nothing overlaps, at the smallest size and on a
// large screen.
TEST(Window, ResizesAndScales)
{
    Window w;
    w.form.resize(w.form.minimumSize());
    QCoreApplication::processEvents();
    auto* board = w.Get<TBoardWidget>("RichEdit1");
    const int small = board->SquareSize();
    EXPECT_GE(small, 27);
    const char* const parts[] = {"BoardPanel", "Label1", "Label11", "EvalGraph", "Memo1", "TreeView1",
                                 "Edit1",      "Button1", "Button2", "Button3",   "ComboBoxTimer", "SettingsButton"};
    for (const QSize size : {QSize(868, 600), QSize(1280, 720), QSize(1920, 1080)}) {
        w.form.resize(size);
        QCoreApplication::processEvents();
        SCOPED_TRACE(size.width());
        std::vector<QRect> areas;
        for (const char* name : parts) {
            const QWidget* part = w.Get<QWidget>(name);
            ASSERT_NE(part, nullptr) << name;
            areas.emplace_back(part->mapTo(&w.form, QPoint(0, 0)), part->size());
            EXPECT_TRUE(w.form.rect().contains(areas.back())) << name;
        }
        for (std::size_t i = 0; i < areas.size(); ++i)
            for (std::size_t j = i + 1; j < areas.size(); ++j)
                EXPECT_FALSE(areas[i].intersects(areas[j])) << parts[i] << " and " << parts[j];
        // Rank 8's number stands beside the board's first row.
        const QRect row = board->SquareRect(0, 7).translated(board->mapTo(&w.form, QPoint(0, 0)));
        const QWidget* eight = w.Get<QWidget>("Label2");
        EXPECT_NEAR(eight->mapTo(&w.form, eight->rect().center()).y(), row.center().y(), 2);
    }
    EXPECT_GT(board->SquareSize(), 2 * small);

    // Flipped: rank 1 on top, the files from h.
    w.Get<QToolButton>("FlipButton")->click();
    EXPECT_TRUE(board->Flipped());
    EXPECT_EQ(w.Get<QLabel>("Label2")->text(), QStringLiteral("1"));
    EXPECT_TRUE(w.Get<QLabel>("Label10")->text().startsWith(QLatin1Char('h')));
    EXPECT_LT(board->SquareRect(0, 0).y(), board->SquareRect(0, 7).y());
    EXPECT_GT(board->SquareRect(0, 0).x(), board->SquareRect(7, 0).x());
}

// The arrow keys step through a game as soon as it is opened; after a run
// they walk the analysed moves and select their nodes; the graph shows every
// analysed half-move and a click on it selects one.
TEST(Window, KeyboardAndGraph)
{
    Window w;
    QTest::keyClick(&w.form, Qt::Key_O, Qt::ControlModifier);  // the file dialog gives short.pgn
    EXPECT_EQ(w.form.windowTitle(), Q("Ладьевид v1.2 — Белый – Чёрный"));
    TBoard position = InitialBoard();
    QWidget* memo = w.Get<QWidget>("Memo1");
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Right);
    ApplyMove(QStringLiteral("e2e4"), position);
    EXPECT_EQ(w.Board(), position);
    EXPECT_EQ(w.Memo(), QStringLiteral("1. e4"));
    EXPECT_EQ(w.Get<TBoardWidget>("RichEdit1")->LastMove(), QStringLiteral("e2e4"));
    QTest::keyClick(memo, Qt::Key_End);
    EXPECT_EQ(w.form.CurrentPly(), 4);
    EXPECT_EQ(w.Memo(), QStringLiteral("2. ... Nc6"));
    QTest::keyClick(memo, Qt::Key_Home);
    EXPECT_EQ(w.Board(), InitialBoard());

    w.Get<QPushButton>("Button1")->click();
    w.WaitIdle();
    auto* graph = w.form.findChild<TEvalGraph*>(QStringLiteral("EvalGraph"));
    ASSERT_NE(graph, nullptr);
    const QList<QPointF> points = graph->Points();
    ASSERT_EQ(points.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const TMove& m = *w.form.State().Result.Moves[std::size_t(i)];
        EXPECT_EQ(points[i].x(), (i + 1) / 2.0);
        EXPECT_NEAR(points[i].y(), WinPercent(m.Side == 0 ? m.Score : -m.Score), 1e-9);
    }
    const QPoint second = graph->mapFromScene(graph->chart()->mapToPosition(points[1]));
    QTest::mouseClick(graph->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(graph->Selected(), 2);
    EXPECT_EQ(w.Current(), Q("1. ... e7-e5"));
    EXPECT_TRUE(w.Memo().startsWith(QStringLiteral("1. ... e7-e5")));

    graph->setFocus();
    QTest::keyClick(graph, Qt::Key_Left);
    EXPECT_EQ(w.Current(), QStringLiteral("1. e2-e4"));
    EXPECT_EQ(graph->Selected(), 1);
    QTest::keyClick(graph, Qt::Key_End);
    EXPECT_EQ(w.Current(), Q("2. ... Кb8-c6"));
    EXPECT_FALSE(w.Get<TBoardWidget>("RichEdit1")->BestMove().isEmpty()) << "the engine's reply as an arrow";
    // Inside the tree the arrows keep their own meaning.
    w.Tree()->setFocus();
    QTest::keyClick(w.Tree(), Qt::Key_Up);
    EXPECT_EQ(w.Current(), Q("2. Кg1-f3"));
    EXPECT_EQ(w.form.CurrentPly(), 3);
    // A click on the board takes the keys back from the tree.
    auto* board = w.Get<TBoardWidget>("RichEdit1");
    QTest::mouseClick(board, Qt::LeftButton);
    EXPECT_TRUE(board->hasFocus());
    QTest::keyClick(board, Qt::Key_Home);
    EXPECT_EQ(w.form.CurrentPly(), 0);
    EXPECT_TRUE(w.Memo().startsWith(QStringLiteral("[White"))) << "the game's text, not the last move's words: " << w.Memo().toStdString();
}

TEST(Window, DroppedFileIsOpened)
{
    Window w;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w.form, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w.form, &drop);
    EXPECT_EQ(w.Get<QLineEdit>("Edit1")->text(), QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn"));
    EXPECT_EQ(w.Get<QLabel>("Label1")->text(), Q("Белый - Чёрный"));
}

// The settings dialog keeps what it is given, names the engine it probed,
// refuses a program that is no UCI engine, and the window takes the settings.
TEST(Window, SettingsRoundTrip)
{
    QTemporaryDir dir;
    const QString engine = dir.filePath(QStringLiteral("engine.sh"));
    {
        QFile script(engine);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nwhile read l; do case \"$l\" in uci) echo 'id name Проба 1'; echo uciok;; "
                     "isready) echo readyok;; quit) exit 0;; esac; done\n");
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    EXPECT_EQ(ProbeEngine(engine).Value(), Q("Проба 1"));

    TAppSettings wanted;
    wanted.EnginePath = engine;
    wanted.Threads = 2;
    wanted.HashMb = 64;
    wanted.Nodes = 50000;
    wanted.Jobs = 1;
    wanted.BroadSearch = false;
    {
        TSettingsDialog dialog(wanted);
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("EnginePath"))->text(), engine);
        dialog.accept();
        EXPECT_TRUE(WaitUntil([&dialog] { return dialog.result() == QDialog::Accepted; }));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("EngineName"))->text(), Q("Проба 1"));
        SaveAppSettings(dialog.Settings());
    }
    const TAppSettings kept = LoadAppSettings();
    EXPECT_EQ(kept.EnginePath, engine);
    EXPECT_EQ(kept.Threads, 2);
    EXPECT_EQ(kept.HashMb, 64);
    EXPECT_EQ(kept.Nodes, 50000);
    EXPECT_EQ(kept.SearchMs, 0);
    EXPECT_EQ(kept.Jobs, 1);
    EXPECT_FALSE(kept.BroadSearch);
    {
        Window w;
        QComboBox* timer = w.Get<QComboBox>("ComboBoxTimer");
        ASSERT_EQ(timer->count(), 4);
        EXPECT_EQ(timer->currentText(), Q("50000 узлов/ход"));
        EXPECT_EQ(w.form.State().Settings.SearchNodes, 50000);
        EXPECT_EQ(w.form.State().Settings.Engine.Threads, 2);
        EXPECT_EQ(w.form.State().Settings.Scheme, TSearchScheme::Broad) << "the window's tests keep one search per half-move";
        EXPECT_EQ(w.form.Engine().Config().Program, engine);
        timer->setCurrentIndex(1);
        EXPECT_EQ(w.form.State().Settings.SearchNodes, 0);
        EXPECT_EQ(w.form.State().Settings.SearchMs, 2000);
    }
    // A program that is no engine, and a file that is not there: each said for what it is.
    for (const auto& [path, label] : {std::pair{"/bin/true", "не движок UCI"},
                                      std::pair{"/nonexistent/engine", "файл не найден или не запускается"}}) {
        TAppSettings wrong = wanted;
        wrong.EnginePath = QString::fromLatin1(path);
        TSettingsDialog dialog(wrong);
        QStringList boxes;
        dialog.ShowBox = [&boxes](const QString& text) { boxes << text; };
        dialog.accept();
        ASSERT_TRUE(WaitUntil([&boxes] { return !boxes.isEmpty(); }));
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("EngineName"))->text(), Q(label));
        if (QLatin1String(path) == QLatin1String("/bin/true")) {
            EXPECT_TRUE(boxes[0].contains(Q("не ответила «uciok»"))) << boxes[0].toStdString();
        }
        // The path typed anew has no answer until it is checked.
        QTest::keyClick(dialog.findChild<QLineEdit*>(QStringLiteral("EnginePath")), Qt::Key_X);
        EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("EngineName"))->text().isEmpty());
    }
    {
        // An engine slow to answer is asked while the dialog goes on taking its events.
        const QString slow = dir.filePath(QStringLiteral("slow.sh"));
        QFile script(slow);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nwhile read l; do case \"$l\" in uci) sleep 3; echo 'id name Медленный'; echo uciok;; "
                     "quit) exit 0;; esac; done\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        TAppSettings slowSettings = wanted;
        slowSettings.EnginePath = slow;
        TSettingsDialog dialog(slowSettings);
        QElapsedTimer clock;
        qint64 last = 0, longest = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, &dialog, [&] {
            longest = std::max(longest, clock.elapsed() - last);
            last = clock.elapsed();
        });
        clock.start();
        tick.start(10);
        dialog.accept();
        EXPECT_NE(dialog.result(), QDialog::Accepted) << "not before the engine has answered";
        EXPECT_TRUE(WaitUntil([&dialog] { return dialog.result() == QDialog::Accepted; }));
        EXPECT_GE(clock.elapsed(), 2900);
        // Held up, the dialog would miss its ticks for the engine's 3 s.
        EXPECT_LT(longest, 1000) << "the dialog was held up";
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("EngineName"))->text(), Q("Медленный"));
    }
    // A path that names no file, or no program, says so rather than that the engine did not answer.
    EXPECT_EQ(ProbeEngine(dir.filePath(QStringLiteral("missing"))).Error(),
              Q("Файл не найден: ") + dir.filePath(QStringLiteral("missing")));
    EXPECT_TRUE(ProbeEngine(dir.path()).Error().contains(Q("нельзя запустить")));
    SaveAppSettings(TAppSettings{});
}

// The window in either language, Qt's standard buttons in the same one.
TEST(Window, SpeaksTheChosenLanguage)
{
    struct Case {
        TLanguage language;
        const char *title, *analyse, *time, *tree, *save;
    };
    const Case cases[] = {{TLanguage::English, "Ladyevid v1.2", "Analyse", "3 s/move", "Game", "Save"},
                          {TLanguage::Russian, "Ладьевид v1.2", "Анализ", "3 сек/ход", "Партия", "Сохранить"}};
    for (const Case& c : cases) {
        UseLanguage(c.language);
        Window w;
        EXPECT_EQ(w.form.windowTitle(), Q(c.title));
        EXPECT_EQ(w.Get<QPushButton>("Button1")->text(), Q(c.analyse));
        EXPECT_EQ(w.Get<QComboBox>("ComboBoxTimer")->itemText(2), Q(c.time));
        EXPECT_EQ(w.Top().data().toString(), Q(c.tree));
        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Save | QMessageBox::Cancel);
        EXPECT_EQ(box.button(QMessageBox::Save)->text(), Q(c.save));
    }
}

// The size and the splits the user left are there at the next start.
TEST(Window, LayoutKeptBetweenStarts)
{
    QList<int> split;
    {
        Window w;
        w.form.resize(1000, 700);
        QSplitter* splitter = w.Get<QSplitter>("Splitter");
        splitter->setSizes({650, 330});
        QCoreApplication::processEvents();
        split = splitter->sizes();
        w.form.close();
    }
    Window again;
    ASSERT_TRUE(again.form.RestoreLayout());
    QCoreApplication::processEvents();
    EXPECT_EQ(again.form.size(), QSize(1000, 700));
    EXPECT_EQ(again.Get<QSplitter>("Splitter")->sizes(), split);
}

// Another game opened after a run: the previous review leaves the tree and the graph.
TEST(Window, OpeningAnotherGameClearsTheReview)
{
    Window w;
    w.OpenAndReview();
    ASSERT_EQ(w.Rows(w.Top()), 3);
    // The run ends as a reopened review shows: the last move selected and tinted.
    EXPECT_EQ(w.Current(), Q("2. ... Кb8-c6"));
    EXPECT_EQ(w.Get<TBoardWidget>("RichEdit1")->LastMove(), QStringLiteral("b8c6"));
    EXPECT_EQ(w.form.CurrentPly(), 4);
    // An alternative of a half-move keeps the graph's mark on that half-move.
    const QModelIndex second = w.Child(w.Child(w.Top(), 0), 1);
    QModelIndex alternatives;
    for (int i = 0; i < w.Rows(second); ++i)
        if (w.Child(second, i).data().toString() == Q("Доступные варианты"))
            alternatives = w.Child(second, i);
    ASSERT_TRUE(alternatives.isValid());
    w.Tree()->setCurrentIndex(w.Child(alternatives, 0));
    QTest::keyRelease(w.Tree(), Qt::Key_Shift);
    EXPECT_EQ(w.form.findChild<TEvalGraph*>(QStringLiteral("EvalGraph"))->Selected(), 2);
    // A file that cannot be read is refused with the review left as it is, and no question.
    w.boxes.clear();
    w.form.OpenPath(QStringLiteral(LADYEVID_TEST_DATA "/pgn/missing.pgn"));
    EXPECT_EQ(w.boxes.size(), 1);
    EXPECT_TRUE(w.questions.isEmpty());
    EXPECT_EQ(w.Rows(w.Top()), 3);
    EXPECT_EQ(w.Get<QLineEdit>("Edit1")->text(), QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn"));
    w.answer = QMessageBox::Discard;
    w.form.OpenPath(QStringLiteral(LADYEVID_TEST_DATA "/pgn/one_move.pgn"));
    ASSERT_EQ(w.Rows({}), 1);
    EXPECT_EQ(w.Rows(w.Top()), 0);
    EXPECT_TRUE(w.form.findChild<TEvalGraph*>(QStringLiteral("EvalGraph"))->Points().isEmpty());
}

// A move tried on the board is answered from the analysed table: its
// evaluation, rank and loss; an illegal one snaps back; a position the run
// did not reach says so.
TEST(Window, TryAMoveOnTheBoard)
{
    Window w;
    QTest::mouseClick(w.Get<QPushButton>("Button3"), Qt::LeftButton);
    auto* board = w.Get<TBoardWidget>("RichEdit1");
    const auto click = [board](const char* square) {
        const int file = square[0] - 'a', rank = square[1] - '1';
        QTest::mouseClick(board, Qt::LeftButton, {}, board->SquareRect(file, rank).center());
    };
    // Before any run: the position is not analysed. A piece picked up shows where it may go.
    click("g1");
    EXPECT_EQ(board->Picked(), QStringLiteral("g1"));
    EXPECT_EQ(board->Targets(), QStringList({QStringLiteral("f3"), QStringLiteral("h3")}));
    click("f3");
    EXPECT_TRUE(w.Memo().startsWith(Q("Эта позиция не проанализирована"))) << w.Memo().toStdString();

    QTest::mouseClick(w.Get<QPushButton>("Button1"), Qt::LeftButton);
    w.WaitIdle();
    w.form.StepTo(1);  // after 1. e4: Black to move
    const TBoard shown = w.Board();
    const QString memo = w.Memo();
    click("e7");
    click("e4");  // no pawn moves so
    EXPECT_EQ(w.Board(), shown);
    EXPECT_EQ(w.Memo(), memo);
    click("e7");
    click("e5");
    EXPECT_TRUE(w.Memo().startsWith(Q("Если бы 1. ... e7-e5: оценка "))) << w.Memo().toStdString();
    EXPECT_TRUE(w.Memo().contains(Q("-й из "))) << w.Memo().toStdString();
    EXPECT_EQ(board->LastMove(), QStringLiteral("e7e5"));
    // The evaluation bar shows the tried move's evaluation, White's share of it.
    auto* bar = w.form.findChild<TEvalBar*>(QStringLiteral("EvalBar"));
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->WhitePercent().has_value());
    const std::optional<TTriedMove> tried = FindTriedMove(w.form.State(), 1, QStringLiteral("e7e5"));
    ASSERT_TRUE(tried.has_value());
    EXPECT_DOUBLE_EQ(*bar->WhitePercent(), WinPercent(-tried->Candidate->Score));
    w.form.StepTo(0);
    EXPECT_FALSE(bar->WhitePercent().has_value()) << "the start has no evaluation";

    // Dragging a piece tries the move as two clicks do; dropped off the board, it goes back.
    const auto drag = [board](const char* from, QPoint to) {
        const QPoint start = board->SquareRect(from[0] - 'a', from[1] - '1').center();
        QTest::mousePress(board, Qt::LeftButton, {}, start);
        QTest::mouseMove(board, (start + to) / 2);
        QTest::mouseMove(board, to);
        QTest::mouseRelease(board, Qt::LeftButton, {}, to);
    };
    drag("g1", QPoint(-5, -5));
    EXPECT_EQ(w.Board(), w.form.State().Document.Line.Positions[0]);
    EXPECT_TRUE(board->Picked().isEmpty());
    drag("g1", board->SquareRect(5, 2).center());
    EXPECT_EQ(board->LastMove(), QStringLiteral("g1f3"));
    EXPECT_TRUE(w.Memo().startsWith(Q("Если бы 1. Кg1-f3: оценка "))) << w.Memo().toStdString();
}

// The moves in two columns: the game's text before a run, the review's
// notation and marks after it; a click on a move shows it.
TEST(Window, CompactMoveList)
{
    Window w;
    QTest::mouseClick(w.Get<QPushButton>("Button3"), Qt::LeftButton);
    auto* list = w.form.findChild<TMoveList*>(QStringLiteral("MoveList"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->item(0, 0)->text(), QStringLiteral("e4"));
    EXPECT_EQ(list->item(1, 1)->text(), QStringLiteral("Nc6"));
    QTest::mouseClick(w.Get<QPushButton>("Button1"), Qt::LeftButton);
    w.WaitIdle();
    EXPECT_TRUE(list->item(0, 0)->text().startsWith(QStringLiteral("e2-e4")));
    EXPECT_TRUE(list->item(1, 1)->text().startsWith(Q("Кb8-c6")));
    emit list->cellClicked(0, 1);
    EXPECT_EQ(w.form.CurrentPly(), 2);
    EXPECT_TRUE(w.Memo().startsWith(QStringLiteral("1. ... e7-e5")));
}

// A file that is no game is refused when it is opened, as the command line
// refuses it: its words are no moves in the list, and there is nothing to
// analyse. Another game of the same kind then fills the list from its top.
TEST(Window, ATextFileIsNoGame)
{
    Window w;
    w.form.OpenPath(QStringLiteral(LADYEVID_TEST_DATA "/pgn/not_pgn.txt"));
    ASSERT_EQ(w.boxes.size(), 1);
    EXPECT_TRUE(w.boxes[0].contains(Q("не похожа на партию"))) << w.boxes[0].toStdString();
    auto* list = w.form.findChild<TMoveList*>(QStringLiteral("MoveList"));
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_FALSE(w.Get<QPushButton>("Button1")->isEnabled());
    w.form.OpenPath(QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn"));
    EXPECT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->item(0, 0)->text(), QStringLiteral("e4"));
    EXPECT_TRUE(w.Get<QPushButton>("Button1")->isEnabled());
}

// The review's side uses the room it has: on a large screen the moves stand
// beside the tree and the graph grows, on a small one they stand above it.
TEST(Window, UsesTheRoomItHas)
{
    Window w;
    QTest::mouseClick(w.Get<QPushButton>("Button3"), Qt::LeftButton);
    int graph = 0;
    for (const auto& [size, orientation] : {std::pair{QSize(1280, 720), Qt::Vertical}, std::pair{QSize(1920, 1080), Qt::Horizontal}}) {
        w.form.resize(size);
        QCoreApplication::processEvents();
        EXPECT_EQ(w.Get<QSplitter>("ListsSplitter")->orientation(), orientation) << size.width();
        EXPECT_GT(w.Get<QWidget>("EvalGraph")->height(), graph) << size.width();
        graph = w.Get<QWidget>("EvalGraph")->height();
    }
}

// The window follows the desktop's palette: turned dark, the graph is drawn
// dark with a light curve and labels, and light again when it turns back.
TEST(Window, FollowsTheDesktopPalette)
{
    Window w;
    auto* graph = w.Get<QChartView>("EvalGraph");
    const auto curve = [graph] { return qobject_cast<QLineSeries*>(graph->chart()->series().front())->color(); };
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    for (const auto& [role, colour] : {std::pair{QPalette::Window, QColor(40, 40, 40)}, std::pair{QPalette::Base, QColor(30, 30, 30)},
                                       std::pair{QPalette::Text, QColor(230, 230, 230)}, std::pair{QPalette::WindowText, QColor(230, 230, 230)}})
        dark.setColor(role, colour);
    QApplication::setPalette(dark);
    QCoreApplication::processEvents();
    EXPECT_LT(graph->chart()->backgroundBrush().color().lightness(), 100);
    EXPECT_GT(curve().lightness(), 150);
    EXPECT_GT(graph->chart()->axes().front()->labelsColor().lightness(), 150);
    QApplication::setPalette(light);
    QCoreApplication::processEvents();
    EXPECT_GT(graph->chart()->backgroundBrush().color().lightness(), 150);
    EXPECT_LT(curve().lightness(), 100);
}

// Every file of the corpus opens as a game or is refused with a message,
// never half of each: a refused file leaves nothing to analyse, an opened
// one its moves in the list. (How long each takes is measured by
// ladyevid-window-bench.)
TEST(Window, EveryFileOfTheCorpusOpensOrIsRefused)
{
    Window w;
    w.form.ChooseGameOf = [](const std::vector<TGameEntry>&, int) { return 1; };
    auto* list = w.form.findChild<TMoveList*>(QStringLiteral("MoveList"));
    QStringList files;
    for (const QString& name : QDir(QStringLiteral(LADYEVID_TEST_DATA "/pgn")).entryList(QDir::Files))
        files << QStringLiteral(LADYEVID_TEST_DATA "/pgn/") + name;
    files << QStringLiteral(LADYEVID_TEST_DATA "/../../README.md");
    for (const QString& file : files) {
        w.boxes.clear();
        w.form.OpenPath(file);
        auto* analyse = w.Get<QPushButton>("Button1");
        const bool analysable = analyse->isEnabled();
        // Refused with a message, or a game without moves, which the button says.
        if (!analysable) {
            EXPECT_TRUE(!w.boxes.isEmpty() || analyse->toolTip() == Q("В партии нет ни одного хода: анализировать нечего."))
                << "refused without a word: " << file.toStdString();
        }
        EXPECT_EQ(analysable, list->rowCount() > 0) << file.toStdString();
    }
}

// Learning from one's mistakes: Black's two marked moves in game order. A
// weaker try and the game's own move do not solve a step, a move within an
// inaccuracy of the best does; the answer can be shown; a summary ends the walk.
TEST(Window, TrainOnTheMistakes)
{
    Window w("training.script");
    QTest::mouseClick(w.Get<QPushButton>("Button3"), Qt::LeftButton);
    auto* train = w.Get<QPushButton>("TrainButton");
    EXPECT_FALSE(train->isEnabled()) << "nothing analysed yet";
    QTest::mouseClick(w.Get<QPushButton>("Button1"), Qt::LeftButton);
    w.WaitIdle();
    ASSERT_TRUE(train->isEnabled());
    int side = 0;
    w.form.ChooseTrainingSide = [&side] { return side; };
    QTest::mouseClick(train, Qt::LeftButton);
    EXPECT_EQ(w.boxes, QStringList{Q("У белых в проанализированных ходах нет ошибок.")});
    EXPECT_FALSE(w.form.Training().has_value());

    side = 1;
    // Nothing moves when a training starts, at the smallest common screen too.
    w.form.resize(1280, 720);
    QCoreApplication::processEvents();
    const QRect board = w.Get<TBoardWidget>("RichEdit1")->geometry();
    const QList<int> sides = w.Get<QSplitter>("Splitter")->sizes();
    QTest::mouseClick(train, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.Get<TBoardWidget>("RichEdit1")->geometry(), board);
    EXPECT_EQ(w.Get<QSplitter>("Splitter")->sizes(), sides);
    ASSERT_TRUE(w.form.Training().has_value());
    ASSERT_EQ(w.form.Training()->Steps.size(), 2u);
    EXPECT_TRUE(w.Get<QWidget>("TrainingBar")->isVisible());
    EXPECT_EQ(w.Get<QLabel>("TrainingProgress")->text(), Q("1 из 2"));
    EXPECT_EQ(w.form.CurrentPly(), 1);
    EXPECT_EQ(w.Board(), w.form.State().Document.Line.Positions[1]);
    EXPECT_TRUE(w.Get<TBoardWidget>("RichEdit1")->BestMove().isEmpty()) << "the answer stays hidden";
    EXPECT_TRUE(w.Memo().startsWith(Q("Ошибка 1 из 2: в партии было 1. ... e7-e5?!\nНайдите ход сильнее."))) << w.Memo().toStdString();

    const struct {
        const char* coord;
        const char* says;  // empty: the move snaps back and nothing is said
    } tries[] = {{"e7e6", "Не то. Попробуйте ещё раз."}, {"e7e5", "Это ход партии."}, {"e7e4", ""}, {"c7c5", "Верно!"}};
    for (const auto& t : tries) {
        const QString before = w.Memo();
        w.form.TryMove(QLatin1String(t.coord));
        if (*t.says == '\0')
            EXPECT_EQ(w.Memo(), before) << t.coord;
        else
            EXPECT_TRUE(w.Memo().contains(Q(t.says))) << t.coord << ": " << w.Memo().toStdString();
    }
    EXPECT_EQ(w.Get<TBoardWidget>("RichEdit1")->LastMove(), QStringLiteral("c7c5"));
    EXPECT_EQ(w.form.Training()->Steps[0].Outcome, TTrainingOutcome::Solved);
    EXPECT_EQ(w.form.Training()->Steps[0].Tries, 3);

    QTest::mouseClick(w.Get<QPushButton>("TrainingNextButton"), Qt::LeftButton);
    EXPECT_EQ(w.form.CurrentPly(), 3);
    EXPECT_EQ(w.Get<QLabel>("TrainingProgress")->text(), Q("2 из 2"));
    QTest::mouseClick(w.Get<QPushButton>("TrainingAnswerButton"), Qt::LeftButton);
    EXPECT_TRUE(w.Memo().contains(Q("Лучший ход: 2. ... Кg8-f6"))) << w.Memo().toStdString();
    EXPECT_EQ(w.Get<TBoardWidget>("RichEdit1")->LastMove(), QStringLiteral("g8f6"));
    QTest::mouseClick(w.Get<QPushButton>("TrainingNextButton"), Qt::LeftButton);
    EXPECT_FALSE(w.form.Training().has_value());
    EXPECT_FALSE(w.Get<QWidget>("TrainingBar")->isVisible());
    EXPECT_EQ(w.Memo(), Q("Тренировка окончена: найдено 1 из 2, ответ показан: 1, пропущено: 0."));
}

// "Think longer": the position after a tried move searched outside a run, one
// line; an engine that cannot be started is named with where to choose another.
TEST(Window, ThinkLongerAfterATriedMove)
{
    Window w("think-longer.script");
    QTest::mouseClick(w.Get<QPushButton>("Button3"), Qt::LeftButton);
    auto* think = w.Get<QPushButton>("ThinkLongerButton");
    EXPECT_FALSE(think->isEnabled()) << "no move tried";
    w.form.TryMove(QStringLiteral("g1f3"));
    ASSERT_TRUE(think->isEnabled());
    QTest::mouseClick(think, Qt::LeftButton);
    w.WaitIdle();
    EXPECT_TRUE(w.boxes.isEmpty()) << w.boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(w.Memo().contains(Q("Подумав дольше (глубина 21): 1. Кg1-f3 — оценка 0") + w.form.State().Settings.DecimalSeparator +
                                  Q("25\nДальше ожидалось: 1. ... d7-d5 2. d2-d4 Кg8-f6")))
        << w.Memo().toStdString();
    EXPECT_EQ(w.Get<TBoardWidget>("RichEdit1")->BestMove(), QStringLiteral("d7d5"));
    w.form.StepTo(0);
    EXPECT_FALSE(think->isEnabled()) << "the tried move is no longer shown";

    // Each deeper depth is shown as it comes; «Стоп!» ends the search and keeps what it found.
    {
        Window stopped("think-longer-stopped.script");
        QTest::mouseClick(stopped.Get<QPushButton>("Button3"), Qt::LeftButton);
        stopped.form.TryMove(QStringLiteral("g1f3"));
        QTest::mouseClick(stopped.Get<QPushButton>("ThinkLongerButton"), Qt::LeftButton);
        EXPECT_FALSE(stopped.Get<QPushButton>("Button1")->isEnabled()) << "no analysis during the look";
        const QString depthTwo = Q("Подумав дольше (глубина 3): 1. Кg1-f3 — оценка 0") + stopped.form.State().Settings.DecimalSeparator + Q("3\n");
        ASSERT_TRUE(WaitUntil([&] { return stopped.Memo().contains(depthTwo); })) << stopped.Memo().toStdString();
        EXPECT_TRUE(stopped.Memo().contains(Q("Движок думает…")));
        ASSERT_TRUE(stopped.Get<QPushButton>("Button2")->isEnabled());
        QTest::mouseClick(stopped.Get<QPushButton>("Button2"), Qt::LeftButton);
        stopped.WaitIdle();
        EXPECT_TRUE(stopped.Memo().contains(depthTwo)) << stopped.Memo().toStdString();
        EXPECT_FALSE(stopped.Memo().contains(Q("Движок думает…")));
        EXPECT_FALSE(stopped.Memo().contains(Q("глубина 21"))) << "stopped before the engine went deeper";
        EXPECT_TRUE(stopped.boxes.isEmpty()) << stopped.boxes.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(stopped.Get<QPushButton>("Button1")->isEnabled());
    }

    TAppSettings settings = LoadAppSettings();
    settings.EnginePath = QStringLiteral("/nonexistent/stockfish");
    SaveAppSettings(settings);
    w.form.ApplySettings();
    settings.EnginePath.clear();
    SaveAppSettings(settings);
    w.form.TryMove(QStringLiteral("g1f3"));
    QTest::mouseClick(think, Qt::LeftButton);
    w.WaitIdle();
    QCoreApplication::processEvents();  // the engine's message comes after the look has ended
    ASSERT_FALSE(w.boxes.isEmpty());
    EXPECT_TRUE(w.boxes[0].contains(Q("Файл не найден: /nonexistent/stockfish"))) << w.boxes[0].toStdString();
    EXPECT_TRUE(w.boxes[0].endsWith(Q("Движок выбирается в «Настройки...», поле «Движок»."))) << w.boxes[0].toStdString();
}

// The engine's lines follow the shown position: the review's at once, then,
// switched on, the engine thinking there; a step to another position, a tried
// move and a run each take them along, and L switches them off.
TEST(Window, EngineLinesFollowTheShownPosition)
{
    Window w("live-lines.script");
    w.OpenAndReview();
    auto* lines = w.Get<QLabel>("EngineLines");
    auto* status = w.Get<QLabel>("EngineStatus");
    const QChar sep = w.form.State().Settings.DecimalSeparator;
    w.form.StepTo(1);
    EXPECT_EQ(status->text(), Q("из анализа"));
    const QStringList stored = lines->text().split(QLatin1Char('\n'));
    ASSERT_EQ(stored.size(), 3);
    EXPECT_TRUE(stored[0].startsWith(Q("+0") + sep + Q("30 (3) 1. ... e7-e5 2. Кg1-f3"))) << stored[0].toStdString();

    QTest::mouseClick(w.Get<QToolButton>("LiveEngineButton"), Qt::LeftButton);
    const QString afterE4 = Q("+0") + sep + Q("25 (2) 1. ... e7-e5 2. Кg1-f3");
    ASSERT_TRUE(WaitUntil([&] { return lines->text().startsWith(afterE4); })) << lines->text().toStdString();
    EXPECT_EQ(status->text(), Q("движок думает…"));
    EXPECT_TRUE(lines->text().contains(Q("+0") + sep + Q("45 (2) 1. ... e7-e6 2. d2-d4")));

    w.form.StepTo(2);
    const QString afterE5 = Q("+0") + sep + Q("35 (2) 2. Кg1-f3 Кb8-c6");
    ASSERT_TRUE(WaitUntil([&] { return lines->text().startsWith(afterE5); })) << lines->text().toStdString();
    EXPECT_FALSE(lines->text().contains(Q("e7-e6"))) << "nothing of the position before";

    // A move tried on the board: its position, here the game's after 1. e4.
    w.form.StepTo(0);
    w.form.TryMove(QStringLiteral("e2e4"));
    ASSERT_TRUE(WaitUntil([&] { return lines->text().startsWith(afterE4); })) << lines->text().toStdString();

    // The key works wherever the focus is, the tree too (which would search its rows for an «l»).
    w.Tree()->setFocus();
    QTest::keyClick(w.Tree(), Qt::Key_L);
    EXPECT_FALSE(w.Get<QToolButton>("LiveEngineButton")->isChecked());
    EXPECT_NE(status->text(), Q("движок думает…"));

    // A run holds the lines.
    QTest::keyClick(w.Get<TBoardWidget>("RichEdit1"), Qt::Key_L);
    QTest::mouseClick(w.Get<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_EQ(status->text(), Q("во время анализа движок занят"));
    w.WaitIdle();
}

// A whole line played out on the board from a position of the game: each move
// goes on from where the line stands, ← and → go through it, a move tried
// after a step back replaces what came after, Esc goes back to the game, and
// Ctrl+K keeps the line as a variation of the annotated PGN.
TEST(Window, PlayOutALine)
{
    Window w;
    w.OpenAndReview();
    auto* board = w.Get<TBoardWidget>("RichEdit1");
    const auto after = [&](std::initializer_list<const char*> coords) {
        TBoard b = w.form.State().Document.Line.Positions[0];
        for (const char* c : coords)
            ApplyMove(QString::fromLatin1(c), b);
        return b;
    };
    w.form.StepTo(0);
    w.form.TryMove(QStringLiteral("d2d4"));
    EXPECT_TRUE(w.Memo().startsWith(Q("Если бы 1. d2-d4"))) << w.Memo().toStdString();
    for (const char* move : {"d7d5", "c2c4"})
        w.form.TryMove(QString::fromLatin1(move));
    EXPECT_EQ(w.Board(), after({"d2d4", "d7d5", "c2c4"}));
    EXPECT_TRUE(w.Memo().startsWith(Q("Вариант: 1. d2-d4 d7-d5 2. c2-c4"))) << w.Memo().toStdString();
    EXPECT_TRUE(w.form.findChild<QPushButton*>(QStringLiteral("ThinkLongerButton"))->isEnabled());

    QTest::keyClick(board, Qt::Key_Left);
    EXPECT_EQ(w.Board(), after({"d2d4", "d7d5"}));
    QTest::keyClick(board, Qt::Key_Left);
    QTest::keyClick(board, Qt::Key_Left);
    EXPECT_EQ(w.Board(), after({})) << "back to the game's position the line starts in";
    QTest::keyClick(board, Qt::Key_Right);
    EXPECT_EQ(w.Board(), after({"d2d4"}));
    w.form.TryMove(QStringLiteral("g8f6"));
    EXPECT_TRUE(w.Memo().startsWith(Q("Вариант: 1. d2-d4 Кg8-f6"))) << "what came after the move shown goes";
    QTest::keyClick(board, Qt::Key_Right);
    EXPECT_EQ(w.Board(), after({"d2d4", "g8f6"})) << "the line ends there";

    QTest::keyClick(board, Qt::Key_K, Qt::ControlModifier);
    ASSERT_EQ(w.form.State().Document.KeptLines.size(), 1u);
    EXPECT_TRUE(AnnotatedPgn(w.form.State()).contains(QStringLiteral("(1. d4 Nf6)"))) << AnnotatedPgn(w.form.State()).toStdString();

    QTest::keyClick(board, Qt::Key_Escape);
    EXPECT_EQ(w.Board(), after({})) << "back to the game";
    QTest::keyClick(board, Qt::Key_Right);
    EXPECT_EQ(w.Board(), after({"e2e4"})) << "the game's next move, not the line's";
}

// «Анализ» with the engine file missing says so before anything is asked and
// before the review goes: the analysed half-moves stay.
TEST(Window, AMissingEngineKeepsTheReview)
{
    Window w;
    w.form.OpenPath(QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn"));
    w.Get<QPushButton>("Button1")->click();
    w.WaitIdle();
    const std::size_t analysed = w.form.State().Result.Searches.size();
    ASSERT_EQ(analysed, 4u);
    TAppSettings settings = LoadAppSettings();
    const TAppSettings kept = settings;
    settings.EnginePath = QStringLiteral("/nonexistent/stockfish");
    SaveAppSettings(settings);
    w.form.ApplySettings();
    SaveAppSettings(kept);
    w.boxes.clear();
    w.questions.clear();
    w.Get<QPushButton>("Button1")->click();
    w.WaitIdle();
    ASSERT_EQ(w.boxes.size(), 1);
    EXPECT_TRUE(w.boxes[0].contains(Q("Файл не найден: /nonexistent/stockfish"))) << w.boxes[0].toStdString();
    EXPECT_TRUE(w.questions.isEmpty()) << w.questions.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(w.form.State().Result.Searches.size(), analysed);
    EXPECT_EQ(w.Rows(w.Child(w.Top(), 0)), 4) << "the tree keeps its half-moves";
}

// Moves tried in an analysed position, promotions as the board asks for the
// piece: each answered with its stored evaluation, rank, loss and mark; an
// illegal one snaps back; the position after the last half-move is not analysed.
TEST(Window, TriedMovesAnsweredFromTheTable)
{
    Window w("promotion.script");
    w.form.State().Settings.DecimalSeparator = QLatin1Char(',');
    w.form.OpenPath(QStringLiteral(LADYEVID_TEST_DATA "/pgn/promotion.pgn"));
    QTest::mouseClick(w.Get<QPushButton>("Button1"), Qt::LeftButton);
    w.WaitIdle();
    ASSERT_EQ(w.form.State().Result.Searches.size(), 1u);
    auto* board = w.Get<TBoardWidget>("RichEdit1");
    QChar piece;
    w.form.ChoosePromotion = [&piece] { return piece; };
    const struct {
        int ply;
        const char* from;
        const char* to;
        char promotion;
        const char* says;  // the text area's first line; empty: unchanged
    } cases[] = {
        {0, "b7", "b8", 'q', "Если бы 1. b7-b8Ф+: оценка +9,00, 1-й из 6 ходов, потеря 0,00"},
        {0, "b7", "b8", 'n', "Если бы 1. b7-b8К: оценка +3,00, 4-й из 6 ходов, потеря 6,00"},
        {0, "e1", "e2", '\0', "Если бы 1. Крe1-e2???: оценка 0,00, 6-й из 6 ходов, потеря 9,00 — худший ход в позиции"},
        {0, "b7", "c8", '\0', ""},
        {1, "e8", "d7", '\0', "Эта позиция не проанализирована: оценку хода даст анализ."},
    };
    for (const auto& c : cases) {
        w.form.StepTo(c.ply);
        piece = QLatin1Char(c.promotion);
        const QString before = w.Memo();
        for (const char* square : {c.from, c.to})
            QTest::mouseClick(board, Qt::LeftButton, {}, board->SquareRect(square[0] - 'a', square[1] - '1').center());
        const QString first = w.Memo().section(QLatin1Char('\n'), 0, 0);
        if (*c.says == '\0')
            EXPECT_EQ(w.Memo(), before) << c.from << c.to;
        else
            EXPECT_EQ(first, Q(c.says)) << c.from << c.to;
    }
}

// The tree's model through what a run and a reader do to the tree: nodes
// appended, a line opened on demand, the tree replaced.
TEST(ResultTreeModel, FollowsTheTree)
{
    TResultTree tree;
    TResultTreeModel model(tree);
    QTreeView view;
    view.setModel(&model);
    view.show();
    const QModelIndex top = model.index(0, 0);
    EXPECT_EQ(model.rowCount(top), 0);
    view.expand(top);

    TTreeNode* moves = tree.Root().Add(QStringLiteral("Ходы"), TNodeKind::Moves);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.Refresh();
    ASSERT_EQ(model.rowCount(top), 1);
    ASSERT_EQ(inserted.size(), 1) << "the view hears of the new node";
    view.expand(model.index(0, 0, top));
    TTreeNode* move = moves->Add(QStringLiteral("1. e2-e4"), TNodeKind::PlayedMove, 0);
    move->Pending = [](TTreeNode& into) {
        into.Add(QStringLiteral("Оценка: 0,3"));
        into.Add(QStringLiteral("Глубина: 20"));
    };
    model.Refresh();
    const QModelIndex moveIndex = model.index(0, 0, model.index(0, 0, top));
    EXPECT_EQ(moveIndex.data().toString(), QStringLiteral("1. e2-e4"));
    EXPECT_TRUE(model.hasChildren(moveIndex));
    EXPECT_TRUE(model.canFetchMore(moveIndex));
    view.expand(moveIndex);
    QCoreApplication::processEvents();
    ASSERT_EQ(model.rowCount(moveIndex), 2);
    EXPECT_EQ(model.parent(model.index(1, 0, moveIndex)), moveIndex);
    const TTreeNode* depth = model.NodeOf(model.index(1, 0, moveIndex));
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(PathOf(*depth), (TNodePath{0, 0, 1}));

    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    tree.Reset();
    model.Refresh();
    EXPECT_EQ(reset.size(), 1);
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
}

// The review session works without any widget: it opens, runs in the
// engine's thread, asks before an unsaved review goes, and saves.
TEST(ReviewSession, RunsWithoutAWindow)
{
    TFakeView view;
    TReviewSession session(OneEngine(FakeEngine("short-game.script")), view);
    QStringList asked;
    session.AskUser = [&asked](const QString& question, TReviewSession::TQuestion) {
        asked << question;
        return TReviewSession::TAnswer::Cancel;
    };
    QTemporaryDir dir;
    session.AskSavePath = [&dir](const QString&, const QString&, const QString&) {
        return dir.filePath(QStringLiteral("short.ladyevid"));
    };
    session.State().Settings.SearchMs = 50;
    // The session says at start that the tests' folder has no rules file.
    QCoreApplication::processEvents();
    ASSERT_EQ(view.Messages.size(), 1);
    view.Messages.clear();
    QSignalSpy opened(&session, &TReviewSession::Opened);
    QSignalSpy ended(&session, &TReviewSession::RunEnded);
    ASSERT_TRUE(session.Open(QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn")));
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(view.Path, QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn"));

    ASSERT_TRUE(session.Analyse());
    EXPECT_TRUE(session.Busy());
    EXPECT_FALSE(session.Analyse()) << "one run at a time";
    ASSERT_TRUE(ended.wait(30000));
    EXPECT_FALSE(session.Busy());
    EXPECT_EQ(session.AnalysedPlies(), 4);
    EXPECT_GT(view.TreeShown, 4);
    EXPECT_TRUE(view.Messages.isEmpty()) << view.Messages.join(QLatin1Char('\n')).toStdString();

    EXPECT_FALSE(session.Analyse()) << "cancelled at the question";
    EXPECT_EQ(asked, QStringList{Q("Анализ партии не сохранён. Сохранить его?")});
    EXPECT_TRUE(session.SaveReviewAs());
    EXPECT_TRUE(session.State().Result.ReviewSaved);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("short.ladyevid"))));
    session.CloseEngine();
}

// What a player reads first: who played how well, with a click on a count
// walking that side's moves of the mark; N and P go from mistake to mistake;
// at a mistake the board shows the position before it, the move played in
// its mark's colour and the better move.
TEST(Window, SummaryMistakesAndTheirArrows)
{
    Window w("training.script");
    w.OpenAndReview();
    const TReviewSummary summary = SummaryOf(w.form.State());
    const std::vector<int> dubious = HalfMovesMarked(summary, 1, {DubiousMove});
    std::vector<int> mistakes;
    for (int i = 0; i < summary.Analysed(); ++i)
        if (IsErrorMark(summary.Marks[std::size_t(i)]))
            mistakes.push_back(i);
    ASSERT_EQ(mistakes.size(), 2u) << "the script's two mistakes of Black";
    ASSERT_FALSE(dubious.empty());

    EXPECT_EQ(w.Get<QLabel>("SummaryAccuracy1")->text(),
              FormatFixed(summary.Accuracy[1].Accuracy, 1, w.form.State().Settings.DecimalSeparator) + QStringLiteral(" %"));
    auto* count = w.Get<QToolButton>("SummaryCount1_2");  // Black's ?!
    EXPECT_EQ(count->text(), QString::number(dubious.size()));
    EXPECT_EQ(w.Get<QToolButton>("SummaryCount0_2")->text(), QStringLiteral("0"));
    EXPECT_TRUE(w.Get<QLabel>("SummaryPartial")->text().isEmpty()) << "the whole game is analysed";
    QTest::mouseClick(count, Qt::LeftButton);
    EXPECT_EQ(w.form.CurrentPly(), dubious[0] + 1);

    QTest::keyClick(w.Get<TBoardWidget>("RichEdit1"), Qt::Key_Home);
    EXPECT_EQ(w.form.CurrentPly(), 0);
    for (int expected : {mistakes[0], mistakes[1], mistakes[0]}) {
        QTest::keyClick(w.Get<TBoardWidget>("RichEdit1"), Qt::Key_N);
        EXPECT_EQ(w.form.CurrentPly(), expected + 1) << "N goes round from the last mistake to the first";
    }
    for (int expected : {mistakes[1], mistakes[0]}) {
        QTest::mouseClick(w.Get<QToolButton>("MistakeBack"), Qt::LeftButton);
        EXPECT_EQ(w.form.CurrentPly(), expected + 1) << "and back round from the first";
    }

    const TMove& played = *w.form.State().Result.Moves[std::size_t(mistakes[0])];
    const TBoardMarks& marks = w.Get<TBoardWidget>("RichEdit1")->Marks();
    EXPECT_EQ(w.Board(), w.form.State().Result.History.Positions[std::size_t(mistakes[0])]) << "the position before the mistake";
    EXPECT_EQ(marks.Played, played.Coord.str());
    EXPECT_EQ(marks.PlayedQuality, MarkedQuality(played));
    EXPECT_EQ(marks.Better, played.Candidates.Deepest(0)->Coord.str());
    EXPECT_TRUE(marks.Reply.isEmpty());
    // A move without a mark: the position after it and the engine's reply.
    QTest::keyClick(w.Get<TBoardWidget>("RichEdit1"), Qt::Key_Left);
    EXPECT_TRUE(w.Get<TBoardWidget>("RichEdit1")->Marks().Played.isEmpty());

    // The bar writes White's evaluation with two decimals, as every other number people read, and forgets it with the game.
    auto* bar = w.Get<TEvalBar>("EvalBar");
    EXPECT_GE(bar->width(), 24);
    const TMove& shown = *w.form.State().Result.Moves[std::size_t(mistakes[0] - 1)];
    const int white = shown.Side == 0 ? shown.Score : -shown.Score;
    EXPECT_EQ(bar->Text(), (white > 0 ? QStringLiteral("+") : QString()) + FormatFixed(white / 100.0, 2, w.form.State().Settings.DecimalSeparator));
    w.form.OpenPath(QStringLiteral(LADYEVID_TEST_DATA "/pgn/one_move.pgn"));
    EXPECT_TRUE(bar->Text().isEmpty());
    EXPECT_FALSE(bar->WhitePercent().has_value());
}

// A review of part of the game says so under its figures.
TEST(Window, SummaryOfPartOfTheGame)
{
    TSummaryPanel panel;
    TReviewSummary summary;
    summary.Total = 4;
    summary.Marks = {0, DubiousMove};
    summary.Accuracy[1].Moves = 1;
    summary.Accuracy[1].Marks[DubiousMove] = 1;
    panel.Show(summary, Q("А"), Q("Б"), QLatin1Char(','));
    EXPECT_EQ(panel.findChild<QLabel*>(QStringLiteral("SummaryPartial"))->text(), Q("(2 из 4 полуходов проанализировано)"));
    EXPECT_EQ(panel.findChild<QLabel*>(QStringLiteral("SummaryAccuracy0"))->text(), QStringLiteral("—")) << "White has no analysed move";
    QSignalSpy chosen(&panel, &TSummaryPanel::PlyChosen);
    panel.findChild<QToolButton*>(QStringLiteral("SummaryCount1_2"))->click();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].toInt(), 2);
}

// A Chess960 game says so in its header, and its king castles onto its own
// rook on the board, by drag as by two clicks; in standard chess the second
// click on an own rook picks the rook instead.
TEST(Window, Chess960CastlesOntoTheRook)
{
    Window w;
    w.form.OpenPath(QStringLiteral(LADYEVID_TEST_DATA "/pgn/chess960.pgn"));
    EXPECT_EQ(w.Get<QLabel>("OpeningLabel")->text(), QStringLiteral("Chess960"));
    auto* board = w.Get<TBoardWidget>("RichEdit1");
    const auto centre = [board](const char* square) { return board->SquareRect(square[0] - 'a', square[1] - '1').center(); };
    w.form.StepTo(6);  // 1. Nf3 Nf6 2. g3 g6 3. Bg2 Bg7: White may castle
    QTest::mousePress(board, Qt::LeftButton, {}, centre("e1"));
    QTest::mouseMove(board, (centre("e1") + centre("h1")) / 2);
    QTest::mouseMove(board, centre("h1"));
    QTest::mouseRelease(board, Qt::LeftButton, {}, centre("h1"));
    EXPECT_EQ(board->LastMove(), QStringLiteral("e1h1"));
    EXPECT_EQ(w.Board().at('g', 1), 'K');
    EXPECT_EQ(w.Board().at('f', 1), 'R');

    w.form.OpenPath(QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn"));
    EXPECT_NE(w.Get<QLabel>("OpeningLabel")->text(), QStringLiteral("Chess960"));
    w.form.StepTo(0);
    QTest::mouseClick(board, Qt::LeftButton, {}, centre("e1"));
    QTest::mouseClick(board, Qt::LeftButton, {}, centre("h1"));
    EXPECT_EQ(board->Picked(), QStringLiteral("h1"));
}

// The small things a player meets: a training gives the board back turned
// as it was, and a new language is said to come at the next start.
TEST(Window, TrainingTurnsTheBoardBack)
{
    {
        Window w("training.script");
        w.OpenAndReview();
        auto* flip = w.Get<QToolButton>("FlipButton");
        ASSERT_FALSE(flip->isChecked());
        w.form.ChooseTrainingSide = [] { return 1; };
        QTest::mouseClick(w.Get<QPushButton>("TrainButton"), Qt::LeftButton);
        EXPECT_TRUE(flip->isChecked()) << "Black's trainee sees the board from Black's side";
        QTest::mouseClick(w.Get<QWidget>("TrainingBar")->findChild<QPushButton*>(QStringLiteral("TrainingEndButton")), Qt::LeftButton);
        EXPECT_FALSE(w.form.Training().has_value());
        EXPECT_FALSE(flip->isChecked()) << "turned back as it was";
    }
}

// A complete review of the window goes into the review database its
// settings name, and into none when they say so.
TEST(Window, CompleteReviewsGoToTheDatabase)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reviews.sqlite"));
    for (const bool none : {true, false}) {
        TAppSettings settings = LoadAppSettings();
        settings.DbPath = path;
        settings.NoDb = none;
        SaveAppSettings(settings);
        Window w;
        w.OpenAndReview();
        EXPECT_TRUE(w.boxes.isEmpty()) << w.boxes.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(QFileInfo::exists(path), !none);
    }
    TResult<std::unique_ptr<TReviewDb>> db = TReviewDb::Open(path);
    ASSERT_TRUE(db.Ok());
    const TResult<TInsights> insights = PlayerInsights(*db.Value(), {Q("Белый")});
    ASSERT_TRUE(insights.Ok());
    EXPECT_EQ(insights.Value().Games, 1);
    // «Статистика игрока» shows them, with its charts and tables.
    TInsightsDialog dialog(std::move(db).Value(), Q("Белый"), QLatin1Char(','));
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("InsightsSummary"))->text().startsWith(Q("Партий: 1"))) <<
        dialog.findChild<QLabel*>(QStringLiteral("InsightsSummary"))->text().toStdString();
    EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("InsightsPlayer"))->count(), 2) << "both players of the game";
    EXPECT_EQ(dialog.findChild<QTableWidget*>(QStringLiteral("InsightsCostliest"))->rowCount(), int(dialog.Shown().Costliest.size()));
    EXPECT_EQ(dialog.findChild<QTableWidget*>(QStringLiteral("InsightsOpenings"))->rowCount(), 1);
    EXPECT_EQ(dialog.findChild<QTableWidget*>(QStringLiteral("InsightsQuestions"))->rowCount(), 3) << "colour, speed, rating: an unfinished game has no result";
    // The chart by speed: accuracy and score of each speed the games were played at.
    const QChart* speeds = dialog.findChild<QChartView*>(QStringLiteral("InsightsSpeeds"))->chart();
    ASSERT_EQ(speeds->series().size(), 1);
    EXPECT_EQ(static_cast<const QBarSeries*>(speeds->series().front())->count(), 2);
    // Every split has its chart: the colour the player had, and the category names written whole.
    dialog.findChild<QComboBox*>(QStringLiteral("InsightsSplitChoice"))->setCurrentIndex(1);
    EXPECT_EQ(speeds->title(), Q("По цвету"));
    auto* colours = qobject_cast<QBarCategoryAxis*>(speeds->axes(Qt::Horizontal).value(0));
    ASSERT_NE(colours, nullptr);
    EXPECT_EQ(colours->categories(), QStringList{Q("белыми")});
    EXPECT_FALSE(colours->truncateLabels());
    // Two names joined as one player: the list has one entry for both, and keeps it.
    QStringList offered;
    dialog.ChooseJoin = [&offered](const QStringList& others) {
        offered = others;
        return others.value(0);
    };
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("InsightsJoin")), Qt::LeftButton);
    EXPECT_EQ(offered.size(), 1);
    EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("InsightsPlayer"))->count(), 1);
    // The repertoire: the first move of the game, the game that played it, opened at that move.
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("InsightsRepertoire")), Qt::LeftButton);
    auto* repertoire = dialog.findChild<QDialog*>(QStringLiteral("RepertoireDialog"));
    ASSERT_NE(repertoire, nullptr);
    auto* tree = repertoire->findChild<QTreeWidget*>(QStringLiteral("RepertoireTree"));
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_TRUE(tree->topLevelItem(0)->text(0).startsWith(QStringLiteral("1. "))) << tree->topLevelItem(0)->text(0).toStdString();
    tree->setCurrentItem(tree->topLevelItem(0));
    auto* games = repertoire->findChild<QListWidget*>(QStringLiteral("RepertoireGames"));
    ASSERT_EQ(games->count(), 1);
    int opened = -1;
    bool asReview = false;
    QObject::connect(&dialog, &TInsightsDialog::MistakeChosen, [&](const TStoredGame& game, int ply) {
        opened = ply;
        asReview = !game.Review.isEmpty();
    });
    emit games->itemDoubleClicked(games->item(0));
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(asReview) << "the database keeps the review's searches";
    // A stored game opens in the window as the review itself: every
    // half-move analysed again from the kept searches, without the engine.
    {
        Window w("crash.script");  // an engine that cannot answer: nothing may ask it
        w.form.OpenInsights(Q("Белый"));
        auto* statistics = w.form.findChild<TInsightsDialog*>();
        ASSERT_NE(statistics, nullptr);
        QTest::mouseClick(statistics->findChild<QPushButton*>(QStringLiteral("InsightsRepertoire")), Qt::LeftButton);
        auto* moves = statistics->findChild<QTreeWidget*>(QStringLiteral("RepertoireTree"));
        ASSERT_NE(moves, nullptr);
        moves->setCurrentItem(moves->topLevelItem(0));
        auto* played = statistics->findChild<QListWidget*>(QStringLiteral("RepertoireGames"));
        ASSERT_EQ(played->count(), 1);
        emit played->itemDoubleClicked(played->item(0));
        EXPECT_EQ(w.form.State().Result.Searches.size(), 4u);
        EXPECT_EQ(w.Get<QLineEdit>("Edit1")->text(), Q("(из базы анализов)"));
        EXPECT_TRUE(w.Get<QPushButton>("TrainButton")->isEnabled()) << "its mistakes can be trained on";
        EXPECT_TRUE(w.boxes.isEmpty()) << w.boxes.join(QLatin1Char('\n')).toStdString();
        statistics->close();
    }
    TAppSettings settings = LoadAppSettings();
    settings.DbPath.clear();
    settings.NoDb = false;
    SaveAppSettings(settings);
}

// Every stored mistake of a player, found again on a board: a move of the
// table within an inaccuracy solves it and puts it in the schedule, which
// keeps it away until it is due.
TEST(Window, TrainingOnEveryStoredMistake)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reviews.sqlite"));
    const QString start = QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR");
    const QJsonObject review{
        {"tags", QJsonObject{{"White", "Me"}, {"Black", "X"}}},
        {"result", "1-0"},
        {"startPosition", start},
        {"startSide", "white"},
        {"line", QJsonArray{QJsonObject{{"coord", "g2g4"}, {"position", start}}}},
        {"settings", QJsonObject{{"moveTimeMs", 1000}, {"nodes", 0}}},
        {"moves", QJsonArray{QJsonObject{{"moveNo", 1}, {"side", "white"}, {"san", "g4"}, {"coord", "g2g4"}, {"loss", 90},
                                         {"marks", QJsonArray{6}}, {"accuracy", 60.0},
                                         {"better", QJsonObject{{"coord", "e2e4"}, {"score", 35},
                                                                {"coords", QJsonArray{"e2e4", "e7e5", "g1f3"}}}},
                                         {"candidates", QJsonArray{QJsonObject{{"coord", "e2e4"}, {"loss", 0}},
                                                                   QJsonObject{{"coord", "g2g4"}, {"loss", 90}}}}}}}};
    {
        TResult<std::unique_ptr<TReviewDb>> db = TReviewDb::Open(path);
        ASSERT_TRUE(db.Ok());
        ASSERT_TRUE(db.Value()->Store(review, {}, {}).Ok());
    }
    {
        TResult<std::unique_ptr<TReviewDb>> db = TReviewDb::Open(path);
        TStoredTrainingDialog training(std::move(db).Value(), QStringLiteral("Me"));
        ASSERT_EQ(training.Left(), 1u);
        EXPECT_EQ(training.findChild<TBoardWidget*>(QStringLiteral("StoredTrainingBoard"))->Position().at('e', 2), 'P');
        auto* said = training.findChild<QLabel*>(QStringLiteral("StoredTrainingSaid"));
        training.TryMove(QStringLiteral("a2a3"));
        EXPECT_TRUE(said->text().isEmpty()) << "not a move of the table";
        training.TryMove(QStringLiteral("g2g4"));
        EXPECT_EQ(said->text(), Q("Это ход партии."));
        training.TryMove(QStringLiteral("e2e4"));
        EXPECT_EQ(said->text(), Q("Верно!"));
        auto* board = training.findChild<TBoardWidget*>(QStringLiteral("StoredTrainingBoard"));
        EXPECT_EQ(board->Position().at('e', 4), 'P') << "the move found stays on the board";
        EXPECT_NE(training.findChild<TBoardPanel*>(), nullptr) << "the board has its coordinates";
        // The answer in the window's notation, with its evaluation and the line after it.
        training.ShowAnswer();
        EXPECT_EQ(said->text(), Q("Сильнее было: 1. e2-e4 — оценка +0") + LocaleDecimalSeparator() + Q("35; дальше ожидалось: 1. ... e7-e5 2. Кg1-f3."));
        EXPECT_EQ(board->Position().at('e', 2), 'P') << "shown on the position before the mistake";
        training.Next();
        EXPECT_EQ(training.Left(), 0u);
    }
    TResult<std::unique_ptr<TReviewDb>> again = TReviewDb::Open(path);
    TStoredTrainingDialog later(std::move(again).Value(), QStringLiteral("Me"));
    EXPECT_EQ(later.Left(), 0u) << "solved today: back tomorrow";
}

// «Партии с сайта…»: the accounts kept, the new games fetched in the
// background (a local server answers as lichess does), reviewed into the
// database, then the statistics; a second fetch brings nothing twice.
TEST(Window, GamesFromTheSites)
{
    QProcess server;
    server.start(QStringLiteral("python3"), {QStringLiteral(LADYEVID_SOURCE_DIR "/tests/fetch_server.py"), QStringLiteral(LADYEVID_TEST_DATA "/fetch")});
    ASSERT_TRUE(server.waitForReadyRead(10000));
    qputenv("LADYEVID_LICHESS_URL", "http://127.0.0.1:" + server.readLine().trimmed());
    QTemporaryDir dir;
    const QString engine = dir.filePath(QStringLiteral("engine.sh"));
    {
        QFile file(engine);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("#!/bin/sh\nexec '%1' '%2'\n").arg(QStringLiteral(LADYEVID_FAKE_ENGINE), QStringLiteral(LADYEVID_TEST_DATA "/engine/basic.script")).toUtf8());
    }
    QFile::setPermissions(engine, QFile::permissions(engine) | QFileDevice::ExeOwner);
    TAppSettings settings = LoadAppSettings();
    settings.DbPath = dir.filePath(QStringLiteral("reviews.sqlite"));
    settings.EnginePath = engine;
    settings.SearchMs = 20;
    SaveAppSettings(settings);
    Window w;
    QTest::mouseClick(w.Get<QPushButton>("FetchGamesButton"), Qt::LeftButton);
    QDialog* dialog = w.form.findChild<QDialog*>();
    ASSERT_NE(dialog, nullptr);
    auto* accounts = dialog->findChild<QLineEdit*>(QStringLiteral("FetchAccounts"));
    auto* status = dialog->findChild<QLabel*>(QStringLiteral("FetchStatus"));
    auto* fetch = dialog->findChild<QPushButton*>(QStringLiteral("FetchButton"));
    accounts->setText(QStringLiteral("lichess:a/b"));
    QTest::mouseClick(fetch, Qt::LeftButton);
    EXPECT_TRUE(status->text().contains(Q("буквы, цифры"))) << status->text().toStdString();
    accounts->setText(QStringLiteral("lichess:alice"));
    QTest::mouseClick(fetch, Qt::LeftButton);
    EXPECT_FALSE(fetch->isEnabled()) << "fetching in the background";
    EXPECT_TRUE(WaitUntil([&] { return fetch->isEnabled(); })) << status->text().toStdString();
    EXPECT_TRUE(status->text().contains(Q("новых партий 5"))) << status->text().toStdString();
    EXPECT_TRUE(status->text().contains(Q("сохранены в базе анализов"))) << status->text().toStdString();
    EXPECT_EQ(LoadAppSettings().FetchAccounts, QStringList{QStringLiteral("lichess:alice")});
    TResult<std::unique_ptr<TReviewDb>> db = TReviewDb::Open(settings.DbPath, TDbAccess::Read);
    ASSERT_TRUE(db.Ok()) << db.Error().toStdString();
    const TResult<TInsights> insights = PlayerInsights(*db.Value(), {QStringLiteral("BFG9k")});
    ASSERT_TRUE(insights.Ok());
    EXPECT_EQ(insights.Value().Games, 1) << "a player of the fetched games";
    // Again: nothing new, nothing reviewed.
    QTest::mouseClick(fetch, Qt::LeftButton);
    EXPECT_TRUE(WaitUntil([&] { return fetch->isEnabled(); }));
    EXPECT_TRUE(status->text().contains(Q("новых партий 0"))) << status->text().toStdString();
    EXPECT_TRUE(dialog->findChild<QPushButton*>(QStringLiteral("FetchInsightsButton"))->isEnabled());
    // New games of another account are reviewed in turn, through the same file of new games.
    accounts->setText(QStringLiteral("lichess:moved"));
    QTest::mouseClick(fetch, Qt::LeftButton);
    EXPECT_TRUE(WaitUntil([&] { return fetch->isEnabled(); }));
    EXPECT_TRUE(status->text().contains(Q("сохранены в базе анализов"))) << status->text().toStdString();
    // A download cut in the middle keeps the whole games and says so.
    accounts->setText(QStringLiteral("lichess:cutter"));
    QTest::mouseClick(fetch, Qt::LeftButton);
    EXPECT_TRUE(WaitUntil([&] { return fetch->isEnabled(); }));
    EXPECT_TRUE(status->text().contains(Q("прервалась"))) << status->text().toStdString();
    dialog->close();
    server.kill();
    server.waitForFinished();
    qunsetenv("LADYEVID_LICHESS_URL");
    settings.DbPath.clear();
    settings.EnginePath.clear();
    settings.SearchMs = 0;
    settings.FetchAccounts.clear();
    SaveAppSettings(settings);
}

// The keys of a chess window: the shown position copied as FEN, the game as
// PGN, a FEN or a PGN pasted to open, the board turned, the keys listed.
TEST(Window, CopyPasteAndKeys)
{
    Window w;
    QTest::mouseClick(w.Get<QPushButton>("Button3"), Qt::LeftButton);  // short.pgn
    w.form.activateWindow();
    w.Tree()->setFocus();
    QTest::keyClick(&w.form, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1"));
    QTest::keyClick(&w.form, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("[White"))) << QGuiApplication::clipboard()->text().toStdString();

    // A FEN pasted opens that position; a PGN pasted opens that game; anything else is said.
    QGuiApplication::clipboard()->setText(QStringLiteral("4k3/8/8/8/8/8/8/4K2R w K - 0 1"));
    QTest::keyClick(&w.form, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(PiecePlacement(w.Board()), QStringLiteral("4k3/8/8/8/8/8/8/4K2R"));
    QGuiApplication::clipboard()->setText(QStringLiteral("[White \"Pasted\"]\n[Black \"Game\"]\n\n1. d4 d5 *\n"));
    QTest::keyClick(&w.form, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.Get<QLabel>("Label1")->text(), QStringLiteral("Pasted - Game"));
    QGuiApplication::clipboard()->setText(QStringLiteral("no chess here"));
    QTest::keyClick(&w.form, Qt::Key_V, Qt::ControlModifier);
    ASSERT_FALSE(w.boxes.isEmpty());
    EXPECT_TRUE(w.boxes.last().contains(Q("FEN"))) << w.boxes.last().toStdString();

    const bool flipped = w.Get<QToolButton>("FlipButton")->isChecked();
    QTest::keyClick(&w.form, Qt::Key_F);
    EXPECT_NE(w.Get<QToolButton>("FlipButton")->isChecked(), flipped);
    QTest::keyClick(&w.form, Qt::Key_F1);
    EXPECT_TRUE(w.boxes.last().contains(QStringLiteral("Ctrl+Shift+C"))) << w.boxes.last().toStdString();

    // The menu bar has every action, each with its key, and does what the key or the button does.
    auto* bar = w.Get<QMenuBar>("MenuBar");
    ASSERT_NE(bar, nullptr);
    QStringList menus;
    std::map<QString, QAction*> items;  // by text, the key after the tab
    for (QAction* menu : bar->actions()) {
        menus << menu->text();
        emit menu->menu()->aboutToShow();
        for (QAction* item : menu->menu()->actions())
            if (!item->isSeparator())
                items[item->text()] = item;
    }
    EXPECT_EQ(menus, QStringList({Q("Файл"), Q("Анализ"), Q("Партия"), Q("Справка")}));
    for (const char* withKey : {"Открыть...\tCtrl+O", "Ход вперёд\t→", "Следующая ошибка\tN", "Повернуть доску\tF",
                                "Линии движка в показанной позиции\tL", "Записать вариант в партию\tCtrl+K",
                                "Копировать позицию (FEN)\tCtrl+Shift+C", "Клавиши\tF1", "Выход\tCtrl+Q"})
        EXPECT_EQ(items.count(Q(withKey)), 1u) << withKey;
    EXPECT_FALSE(items[Q("Стоп!")]->isEnabled()) << "as its button";
    const bool turned = w.Get<QToolButton>("FlipButton")->isChecked();
    items[Q("Повернуть доску\tF")]->trigger();
    EXPECT_NE(w.Get<QToolButton>("FlipButton")->isChecked(), turned);
    const TBoard start = w.Board();
    items[Q("Ход вперёд\t→")]->trigger();
    EXPECT_NE(w.Board(), start) << "a move forward";
}

// The files opened last: kept, newest first, a click away; one gone is said and dropped.
TEST(Window, RecentFiles)
{
    TAppSettings settings = LoadAppSettings();
    settings.RecentFiles = {QStringLiteral("/nonexistent/gone.pgn")};
    SaveAppSettings(settings);
    Window w;
    QTest::mouseClick(w.Get<QPushButton>("Button3"), Qt::LeftButton);
    const QString opened = QFileInfo(QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn")).absoluteFilePath();
    EXPECT_EQ(LoadAppSettings().RecentFiles, QStringList({opened, QStringLiteral("/nonexistent/gone.pgn")}));
    QMenu* menu = w.Get<QToolButton>("RecentButton")->menu();
    emit menu->aboutToShow();
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), opened);
    menu->actions()[1]->trigger();
    ASSERT_FALSE(w.boxes.isEmpty());
    EXPECT_TRUE(w.boxes.last().contains(QStringLiteral("gone.pgn"))) << w.boxes.last().toStdString();
    EXPECT_EQ(LoadAppSettings().RecentFiles, QStringList{opened});
    menu->actions()[0]->trigger();
    EXPECT_EQ(w.Get<QLabel>("Label1")->text(), Q("Белый - Чёрный"));
    settings.RecentFiles.clear();
    SaveAppSettings(settings);
}
