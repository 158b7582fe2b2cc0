/*
 * Builds the menu bar once from the buttons and callbacks in TWindowActions, one helper for each
 * of the first three menus and the help menu inline. Items made by AddClick press an existing
 * button and copy its enabled state when their menu opens; items given a callback call it directly
 * and keep no enabled state here. The lambdas that outlive the build copy the pointers and
 * callbacks they use, so the struct itself may go once the bar is built. The buttons must live as
 * long as the menus, which read them at each opening.
 */
#include "window_menu.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

// "Анализ\tCtrl+R": a menu shows the part after the tab as the item's key.
QString WithKey(const char* text, const QString& key)
{
    // The text is only a variable here, so the translation tools cannot collect it; that is why
    // callers wrap their literals in QT_TRANSLATE_NOOP with this same context.
    const QString name = QCoreApplication::translate("WindowMenu", text);
    return key.isEmpty() ? name : name + QLatin1Char('\t') + key;
}

// An item that clicks a button, enabled as the button is whenever its menu opens.
void AddClick(QMenu& menu, const char* text, const QString& key, QAbstractButton* button)
{
    // With the button as context, Qt drops the connection when the button is destroyed. click()
    // does nothing on a disabled button, so an outdated item state cannot start the action.
    QAction* action = menu.addAction(WithKey(text, key), button, [button] { button->click(); });
    // The state is read at opening because QAbstractButton has no signal for a change of its
    // enabled state.
    QObject::connect(&menu, &QMenu::aboutToShow, action, [action, button] { action->setEnabled(button->isEnabled()); });
}

void AddFileMenu(QMenuBar& bar, const TWindowActions& a)
{
    QMenu* file = bar.addMenu(QCoreApplication::translate("WindowMenu", "Файл"));
    AddClick(*file, QT_TRANSLATE_NOOP("WindowMenu", "Открыть..."), QStringLiteral("Ctrl+O"), a.Open);
    QMenu* recent = file->addMenu(QCoreApplication::translate("WindowMenu", "Недавние файлы"));
    // Runs at every opening with the same menu and does not clear it first, so the callback has to
    // replace the entries of the last opening.
    QObject::connect(recent, &QMenu::aboutToShow, recent, [fill = a.FillRecent, recent] { fill(*recent); });
    AddClick(*file, QT_TRANSLATE_NOOP("WindowMenu", "Другая партия этого файла..."), QString(), a.Games);
    file->addAction(WithKey(QT_TRANSLATE_NOOP("WindowMenu", "Открыть из буфера обмена (PGN или FEN)"), QStringLiteral("Ctrl+V")), a.Paste);
    AddClick(*file, QT_TRANSLATE_NOOP("WindowMenu", "Партии с сайта…"), QString(), a.Fetch);
    file->addSeparator();
    // The list is taken once, so the save menu must be filled before the bar is built; an item
    // added to it later will not appear here.
    for (QAction* save : a.Saves->actions()) {
        // Both menus show the same QAction, which this call does not take over. Setting its
        // enabled state below therefore changes it in the save menu too, and the save menu's
        // parent widget must be the save button.
        file->addAction(save);
        // Enabled as the save button, which holds these items too.
        QObject::connect(file, &QMenu::aboutToShow, save, [save, button = a.Saves->parentWidget()] { save->setEnabled(button->isEnabled()); });
    }
    file->addSeparator();
    file->addAction(WithKey(QT_TRANSLATE_NOOP("WindowMenu", "Выход"), QStringLiteral("Ctrl+Q")), a.Quit);
}

void AddReviewMenu(QMenuBar& bar, const TWindowActions& a)
{
    QMenu* review = bar.addMenu(QCoreApplication::translate("WindowMenu", "Анализ"));
    AddClick(*review, QT_TRANSLATE_NOOP("WindowMenu", "Анализировать партию"), QString(), a.Analyse);
    AddClick(*review, QT_TRANSLATE_NOOP("WindowMenu", "Стоп!"), QString(), a.Stop);
    AddClick(*review, QT_TRANSLATE_NOOP("WindowMenu", "Подумать дольше"), QString(), a.Think);
    review->addAction(WithKey(QT_TRANSLATE_NOOP("WindowMenu", "Линии движка в показанной позиции"), QStringLiteral("L")), a.EngineLines);
    AddClick(*review, QT_TRANSLATE_NOOP("WindowMenu", "Учиться на ошибках"), QString(), a.Train);
    AddClick(*review, QT_TRANSLATE_NOOP("WindowMenu", "Статистика игрока"), QString(), a.Insights);
    review->addSeparator();
    AddClick(*review, QT_TRANSLATE_NOOP("WindowMenu", "Настройки..."), QString(), a.Settings);
}

void AddGameMenu(QMenuBar& bar, const TWindowActions& a)
{
    QMenu* game = bar.addMenu(QCoreApplication::translate("WindowMenu", "Партия"));
    // The outer lambda runs only during this function and may hold a reference; the one it returns
    // runs when an item is chosen, so it carries its own copy of Press.
    const auto press = [&a](int key) { return [press = a.Press, key] { press(key); }; };
    game->addAction(WithKey(QT_TRANSLATE_NOOP("WindowMenu", "В начало"), QStringLiteral("Home")), press(Qt::Key_Home));
    game->addAction(WithKey(QT_TRANSLATE_NOOP("WindowMenu", "Ход назад"), QStringLiteral("←")), press(Qt::Key_Left));
    game->addAction(WithKey(QT_TRANSLATE_NOOP("WindowMenu", "Ход вперёд"), QStringLiteral("→")), press(Qt::Key_Right));
    game->addAction(WithKey(QT_TRANSLATE_NOOP("WindowMenu", "В конец"), QStringLiteral("End")), press(Qt::Key_End));
    game->addAction(WithKey(QT_TRANSLATE_NOOP("WindowMenu", "Следующая ошибка"), QStringLiteral("N")), press(Qt::Key_N));
    game->addAction(WithKey(QT_TRANSLATE_NOOP("WindowMenu", "Предыдущая ошибка"), QStringLiteral("P")), press(Qt::Key_P));
    game->addSeparator();
    // Clicks the button without AddClick, so this item stays enabled whatever the button's state.
    game->addAction(WithKey(QT_TRANSLATE_NOOP("WindowMenu", "Повернуть доску"), QStringLiteral("F")), [flip = a.Flip] { flip->click(); });
    game->addAction(WithKey(QT_TRANSLATE_NOOP("WindowMenu", "К партии из варианта"), QStringLiteral("Esc")), press(Qt::Key_Escape));
    game->addAction(WithKey(QT_TRANSLATE_NOOP("WindowMenu", "Записать вариант в партию"), QStringLiteral("Ctrl+K")), a.KeepLine);
    game->addSeparator();
    game->addAction(WithKey(QT_TRANSLATE_NOOP("WindowMenu", "Копировать позицию (FEN)"), QStringLiteral("Ctrl+Shift+C")), a.CopyPosition);
    game->addAction(WithKey(QT_TRANSLATE_NOOP("WindowMenu", "Копировать партию с анализом (PGN)"), QStringLiteral("Ctrl+Alt+C")), a.CopyGame);
}

}  // namespace

QMenuBar* BuildWindowMenu(QWidget& window, const TWindowActions& actions)
{
    // The window is the parent and deletes the bar; the caller gets a pointer it does not own.
    auto* bar = new QMenuBar(&window);
    bar->setObjectName(QStringLiteral("MenuBar"));
    AddFileMenu(*bar, actions);
    AddReviewMenu(*bar, actions);
    AddGameMenu(*bar, actions);
    QMenu* help = bar->addMenu(QCoreApplication::translate("WindowMenu", "Справка"));
    help->addAction(WithKey(QT_TRANSLATE_NOOP("WindowMenu", "Клавиши"), QStringLiteral("F1")), actions.Keys);
    return bar;
}
