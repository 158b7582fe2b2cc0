// The window's menu bar: every action of its buttons and keys, each with its
// key written beside it. An action does what its button or key does (a
// disabled button's action is disabled as the menu opens); the keys stay
// where they are bound, so the menu only names them.
#include "main_window.h"

#include "board_widget.h"
#include "engine_panel.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QToolButton>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

namespace {

// "Анализ\tCtrl+R": a menu shows the part after the tab as the action's key.
QString WithKey(const char* text, const QString& key)
{
    const QString name = QCoreApplication::translate("WindowMenu", text);
    return key.isEmpty() ? name : name + QLatin1Char('\t') + key;
}

// An action that clicks a button, enabled as the button is whenever its menu opens.
void AddClick(QMenu& menu, const char* text, const QString& key, QAbstractButton* button)
{
    QAction* action = menu.addAction(WithKey(text, key), button, [button] { button->click(); });
    QObject::connect(&menu, &QMenu::aboutToShow, action, [action, button] { action->setEnabled(button->isEnabled()); });
}

}  // namespace

void TReviewWindow::BuildMenuBar()
{
    auto* menus = new QMenuBar(this);
    menus->setObjectName(QStringLiteral("MenuBar"));
    layout()->setMenuBar(menus);
    QMenuBar& bar = *menus;
    // The key a menu item stands for, sent as if typed on the board.
    const auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [this, key, modifiers] {
            QKeyEvent down(QEvent::KeyPress, key, modifiers);
            QApplication::sendEvent(board_, &down);
        };
    };
    QMenu* file = bar.addMenu(QCoreApplication::translate("WindowMenu", "Файл"));
    AddClick(*file, QT_TRANSLATE_NOOP("WindowMenu", "Открыть..."), QStringLiteral("Ctrl+O"), openButton_);
    QMenu* recent = file->addMenu(QCoreApplication::translate("WindowMenu", "Недавние файлы"));
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { FillRecentMenu(*recent); });
    AddClick(*file, QT_TRANSLATE_NOOP("WindowMenu", "Другая партия этого файла..."), QString(), gamesButton_);
    file->addAction(WithKey(QT_TRANSLATE_NOOP("WindowMenu", "Открыть из буфера обмена (PGN или FEN)"), QStringLiteral("Ctrl+V")), this, [this] { PasteGame(); });
    AddClick(*file, QT_TRANSLATE_NOOP("WindowMenu", "Партии с сайта…"), QString(), fetchButton_);
    file->addSeparator();
    for (QAction* save : saveButton_->menu()->actions()) {
        file->addAction(save);
        connect(file, &QMenu::aboutToShow, save, [this, save] { save->setEnabled(saveButton_->isEnabled()); });
    }
    file->addSeparator();
    file->addAction(WithKey(QT_TRANSLATE_NOOP("WindowMenu", "Выход"), QStringLiteral("Ctrl+Q")), this, [this] { close(); });

    QMenu* review = bar.addMenu(QCoreApplication::translate("WindowMenu", "Анализ"));
    AddClick(*review, QT_TRANSLATE_NOOP("WindowMenu", "Анализировать партию"), QString(), analyzeButton_);
    AddClick(*review, QT_TRANSLATE_NOOP("WindowMenu", "Стоп!"), QString(), stopButton_);
    AddClick(*review, QT_TRANSLATE_NOOP("WindowMenu", "Подумать дольше"), QString(), thinkButton_);
    review->addAction(WithKey(QT_TRANSLATE_NOOP("WindowMenu", "Линии движка в показанной позиции"), QStringLiteral("L")), this, [this] { ToggleEngineLines(); });
    AddClick(*review, QT_TRANSLATE_NOOP("WindowMenu", "Учиться на ошибках"), QString(), trainButton_);
    AddClick(*review, QT_TRANSLATE_NOOP("WindowMenu", "Статистика игрока"), QString(), insightsButton_);
    review->addSeparator();
    AddClick(*review, QT_TRANSLATE_NOOP("WindowMenu", "Настройки..."), QString(), settingsButton_);

    QMenu* game = bar.addMenu(QCoreApplication::translate("WindowMenu", "Партия"));
    game->addAction(WithKey(QT_TRANSLATE_NOOP("WindowMenu", "В начало"), QStringLiteral("Home")), this, press(Qt::Key_Home));
    game->addAction(WithKey(QT_TRANSLATE_NOOP("WindowMenu", "Ход назад"), QStringLiteral("←")), this, press(Qt::Key_Left));
    game->addAction(WithKey(QT_TRANSLATE_NOOP("WindowMenu", "Ход вперёд"), QStringLiteral("→")), this, press(Qt::Key_Right));
    game->addAction(WithKey(QT_TRANSLATE_NOOP("WindowMenu", "В конец"), QStringLiteral("End")), this, press(Qt::Key_End));
    game->addAction(WithKey(QT_TRANSLATE_NOOP("WindowMenu", "Следующая ошибка"), QStringLiteral("N")), this, press(Qt::Key_N));
    game->addAction(WithKey(QT_TRANSLATE_NOOP("WindowMenu", "Предыдущая ошибка"), QStringLiteral("P")), this, press(Qt::Key_P));
    game->addSeparator();
    game->addAction(WithKey(QT_TRANSLATE_NOOP("WindowMenu", "Повернуть доску"), QStringLiteral("F")), this, [this] { flipButton_->toggle(); });
    game->addAction(WithKey(QT_TRANSLATE_NOOP("WindowMenu", "К партии из варианта"), QStringLiteral("Esc")), this, press(Qt::Key_Escape));
    game->addAction(WithKey(QT_TRANSLATE_NOOP("WindowMenu", "Записать вариант в партию"), QStringLiteral("Ctrl+K")), this, [this] { KeepLine(); });
    game->addSeparator();
    game->addAction(WithKey(QT_TRANSLATE_NOOP("WindowMenu", "Копировать позицию (FEN)"), QStringLiteral("Ctrl+Shift+C")), this, [this] { CopyPosition(); });
    game->addAction(WithKey(QT_TRANSLATE_NOOP("WindowMenu", "Копировать партию с анализом (PGN)"), QStringLiteral("Ctrl+Alt+C")), this, [this] { CopyGame(); });

    QMenu* help = bar.addMenu(QCoreApplication::translate("WindowMenu", "Справка"));
    help->addAction(WithKey(QT_TRANSLATE_NOOP("WindowMenu", "Клавиши"), QStringLiteral("F1")), this, [this] { ShowKeys(); });
}
