#include "main_window.h"
#include "chess/board.h"
#include "chess/board_view.h"
#include "test_util.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include "game_chooser.h"
#include "util/text_decode.h"

#include <QTableWidget>
#include <gtest/gtest.h>

#include "board_widget.h"

namespace {

TEngineConfig FakeEngine(const char* script)
{
    TEngineConfig config;
    config.Program = QStringLiteral(LADYEVID_FAKE_ENGINE);
    config.Arguments = {QStringLiteral(LADYEVID_TEST_DATA "/engine/") + QLatin1String(script)};
    config.Timeouts.ReadyMs = 500;
    return config;
}

struct Window {
    TForm2 form;
    QStringList boxes;
    QStringList questions;  // every question asked, in order
    QMessageBox::StandardButton answer = QMessageBox::Discard;
    QString savePath;       // what the save dialog gives

    explicit Window(const char* script = "short-game.script") : form(FakeEngine(script))
    {
        form.ShowBox = [this](const QString& text) { boxes << text; };
        form.ChooseFile = [] { return QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn"); };
        form.ChooseSaveFile = [this](const QString&, const QString&, const QString&) { return savePath; };
        form.Ask = [this](const QString& question, QMessageBox::StandardButtons) {
            questions << question;
            return answer;
        };
        form.State().SearchMs = 50;
        form.show();
        // The window says at start that the tests' folder has no rules file.
        QCoreApplication::processEvents();
        boxes.clear();
    }
    template <typename W>
    W* Get(const char* name) { return form.findChild<W*>(QLatin1String(name)); }
    QTreeWidget* Tree() { return Get<QTreeWidget>("TreeView1"); }
    QStringList Board() { return Get<TBoardWidget>("RichEdit1")->Lines(); }
    QString Memo() { return Get<QPlainTextEdit>("Memo1")->toPlainText(); }
};

}  // namespace

TEST(Window, StartUpState)
{
    Window w;
    EXPECT_EQ(w.form.windowTitle(), Q("Ладьевид v1.2"));
    EXPECT_EQ(w.form.size(), QSize(868, 600));
    EXPECT_EQ(w.form.minimumSize(), w.form.maximumSize());
    EXPECT_EQ(w.Get<QPushButton>("Button3")->text(), Q("Открыть..."));
    EXPECT_EQ(w.Get<QPushButton>("Button1")->text(), Q("Анализ"));
    EXPECT_EQ(w.Get<QPushButton>("Button2")->text(), Q("Стоп!"));
    QComboBox* timer = w.Get<QComboBox>("ComboBoxTimer");
    ASSERT_EQ(timer->count(), 3);
    EXPECT_EQ(timer->itemText(2), Q("3 сек/ход"));
    EXPECT_EQ(timer->currentIndex(), 0);
    ASSERT_EQ(w.Tree()->topLevelItemCount(), 1);
    EXPECT_EQ(w.Tree()->topLevelItem(0)->text(0), Q("Партия"));
    EXPECT_EQ(w.Board(), ShowBoard(TBoard{}));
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
    EXPECT_EQ(w.form.State().SearchMs, 3000);
}

TEST(Window, OpenRunAndNavigate)
{
    Window w;
    QTest::mouseClick(w.Get<QPushButton>("Button3"), Qt::LeftButton);
    EXPECT_EQ(w.Get<QLineEdit>("Edit1")->text(), QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn"));
    EXPECT_EQ(w.Get<QLabel>("Label1")->text(), Q("Белый - Чёрный"));
    EXPECT_EQ(w.Get<QLabel>("Label11")->text(), QStringLiteral(", , "));
    EXPECT_TRUE(w.Memo().contains(QStringLiteral("1. e4 e5 2. Nf3 Nc6 *")));
    EXPECT_EQ(w.Board(), ShowBoard(InitialBoard()));

    QTest::mouseClick(w.Get<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_TRUE(w.boxes.isEmpty()) << w.boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(w.Get<QPushButton>("Button1")->isEnabled());
    QTreeWidgetItem* root = w.Tree()->topLevelItem(0);
    ASSERT_EQ(root->childCount(), 3);
    QTreeWidgetItem* moves = root->child(0);
    ASSERT_EQ(moves->childCount(), 4);
    EXPECT_EQ(moves->child(3)->text(0), Q("2. ... Кb8-c6"));
    EXPECT_EQ(root->child(1)->text(0), Q("Статистика"));
    EXPECT_EQ(root->child(2)->text(0), Q("Точность"));

    // The second move of an expected line gets its nodes when it is opened.
    auto expectation = [](QTreeWidgetItem* item) -> QTreeWidgetItem* {
        for (int i = 0; i < item->childCount(); ++i)
            if (item->child(i)->text(0).startsWith(Q("Теперь ожидается")))
                return item->child(i);
        return nullptr;
    };
    QTreeWidgetItem* first = expectation(moves->child(0));
    ASSERT_NE(first, nullptr);
    QTreeWidgetItem* second = expectation(first);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->childCount(), 0);
    EXPECT_EQ(second->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    second->setExpanded(true);
    EXPECT_GT(second->childCount(), 1);
    EXPECT_TRUE(second->child(0)->text(0).startsWith(Q("Оценка: ")));

    // A click on a move node, then arrow keys through the tree.
    w.Tree()->expandAll();
    w.Tree()->scrollToItem(moves->child(0));
    QTest::mouseClick(w.Tree()->viewport(), Qt::LeftButton, {}, w.Tree()->visualItemRect(moves->child(0)).center());
    EXPECT_TRUE(w.Memo().startsWith(QStringLiteral("1. e2-e4"))) << w.Memo().toStdString();
    TBoard afterE4 = InitialBoard();
    ApplyMove(QStringLiteral("e2e4"), afterE4);
    EXPECT_EQ(w.Board(), ShowBoard(afterE4));

    w.Tree()->setCurrentItem(moves->child(1));
    w.Tree()->setFocus();
    QTest::keyClick(w.Tree(), Qt::Key_Left);  // collapses; a key release still shows the node
    EXPECT_TRUE(w.Memo().startsWith(QStringLiteral("1. ... e7-e5"))) << w.Memo().toStdString();
    QTest::keyClick(w.Tree(), Qt::Key_Down);
    EXPECT_TRUE(w.Memo().startsWith(Q("2. Кg1-f3"))) << w.Memo().toStdString();
    ApplyMove(QStringLiteral("e7e5"), afterE4);
    ApplyMove(QStringLiteral("g1f3"), afterE4);
    EXPECT_EQ(w.Board(), ShowBoard(afterE4));

}

TEST(Window, StopAndCloseDuringARun)
{
    {
        // A stop while the first half-move is searched: that half-move is finished and shown.
        Window w("slow-first.script");
        w.form.OpenPath(QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn"));
        QTimer::singleShot(150, &w.form, [&] { w.Get<QPushButton>("Button2")->click(); });
        w.Get<QPushButton>("Button1")->click();
        ASSERT_EQ(w.Tree()->topLevelItem(0)->child(0)->childCount(), 1);
        EXPECT_EQ(w.Tree()->topLevelItem(0)->child(1)->text(0), Q("Статистика"));
        EXPECT_TRUE(w.boxes.isEmpty());
    }
    {
        Window w;
        w.form.OpenPath(QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn"));
        QTimer::singleShot(0, &w.form, [&] { w.form.close(); });
        w.Get<QPushButton>("Button1")->click();
        EXPECT_FALSE(w.form.isVisible());
        EXPECT_FALSE(w.form.State().Running);
        EXPECT_EQ(w.form.Engine().EngineProcessId(), 0u);
        EXPECT_TRUE(w.boxes.isEmpty()) << "closing shows no engine messages";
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
        ASSERT_TRUE(w.Get<QPushButton>("SaveButton")->isEnabled());
        shownTree = TreeLines(w.form.State().Tree);

        // Another run would throw the review away: the question comes first, and Cancel keeps all.
        w.answer = QMessageBox::Cancel;
        w.Get<QPushButton>("Button1")->click();
        EXPECT_EQ(w.questions, QStringList{Q("Анализ партии не сохранён. Сохранить его?")});
        EXPECT_EQ(TreeLines(w.form.State().Tree), shownTree);

        w.savePath = saved;
        EXPECT_TRUE(w.form.SaveReviewAs());
        w.savePath = dir.filePath(QStringLiteral("short.pgn"));
        EXPECT_TRUE(w.form.SavePgnAs());
        QFile pgn(w.savePath);
        ASSERT_TRUE(pgn.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(pgn.readAll()).contains(QStringLiteral("[%eval ")));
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
        EXPECT_EQ(TreeLines(w.form.State().Tree), shownTree);
        EXPECT_EQ(w.form.Engine().EngineProcessId(), 0u);
    }
    {
        // Stopped after the first half-move, then continued from the second.
        Window w("slow-first.script");
        w.form.OpenPath(QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn"));
        QTimer::singleShot(150, &w.form, [&] { w.Get<QPushButton>("Button2")->click(); });
        w.Get<QPushButton>("Button1")->click();
        ASSERT_EQ(w.form.State().Searches.size(), 1u);
        w.answer = QMessageBox::Yes;
        w.Get<QPushButton>("Button1")->click();
        EXPECT_EQ(w.questions.value(0), Q("Анализ остановлен на ходе 1. ... e5. Продолжить с него?\n«Нет» — начать анализ заново."));
        EXPECT_EQ(w.form.State().Searches.size(), 4u);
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
    chooser.findChild<QLineEdit*>(QStringLiteral("GameFilter"))->setText(QStringLiteral("second"));
    EXPECT_EQ(chooser.Chosen(), 2);
    auto* table = chooser.findChild<QTableWidget*>(QStringLiteral("GameTable"));
    EXPECT_TRUE(table->isRowHidden(0));
    EXPECT_TRUE(table->isSortingEnabled());
}
