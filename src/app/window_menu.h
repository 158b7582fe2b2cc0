#pragma once
// The window's menu bar: every action of its buttons and keys, each with its
// key written beside it. An item does what its button or key does (a
// disabled button's item is disabled as its menu opens); the keys stay where
// they are bound, so the menu only names them.
#include <QString>
#include <functional>

class QAbstractButton;
class QMenu;
class QMenuBar;
class QWidget;

// What the items act on.
struct TWindowActions {
    // The buttons an item clicks.
    QAbstractButton *Open, *Games, *Fetch, *Analyse, *Stop, *Think, *Train, *Insights, *Settings, *Flip;
    QMenu* Saves;  // the save button's menu, whose items «Файл» shows too
    std::function<void(QMenu&)> FillRecent;
    std::function<void()> Paste, CopyPosition, CopyGame, KeepLine, EngineLines, Keys, Quit;
    std::function<void(int key)> Press;  // a key of the game's navigation (Qt::Key), as if typed
};

QMenuBar* BuildWindowMenu(QWidget& window, const TWindowActions& actions);
