#pragma once
// The settings a user keeps between sessions: the engine, its threads and
// hash, a search budget beyond the window's three times, and the folder of
// the last game; and the dialog that edits them.
#include "util/result.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QSpinBox;

struct TAppSettings {
    QString EnginePath;  // empty: the engine found in the usual places
    int Threads = 0;     // 0: as the engine starts
    int HashMb = 0;
    int SearchMs = 0;    // 0: the window's time choice
    qint64 Nodes = 0;    // above 0: a node budget per half-move instead of a time
    int Jobs = 0;        // engines searching half-moves at once; 0: one per core
    bool BroadSearch = false;  // every move for the whole budget, as before the deep search
    QString LastFolder;  // where the file dialog opens
    QString Language;    // "ru" or "en"; empty: LADYEVID_LANG, else the system's
};

TAppSettings LoadAppSettings();
void SaveAppSettings(const TAppSettings& settings);

// The name the program at `path` gives itself in its answer to "uci", or why
// it is not a UCI engine.
TResult<QString> ProbeEngine(const QString& path);

class TSettingsDialog : public QDialog {
    Q_OBJECT

public:
    TSettingsDialog(const TAppSettings& settings, QWidget* parent = nullptr);
    TAppSettings Settings() const;

    // Replaceable for tests: the engine file dialog and the message box.
    std::function<QString()> ChooseEngine;
    std::function<void(const QString&)> ShowBox;

    // Keeps the dialog open, with a message, when the engine does not answer as a UCI engine.
    void accept() override;

private:
    void AddEngineRows(QFormLayout& form, const TAppSettings& settings);
    void AddSearchRows(QFormLayout& form, const TAppSettings& settings);

    TAppSettings settings_;
    QLineEdit* engine_ = nullptr;
    QLabel* engineName_ = nullptr;
    QSpinBox* threads_ = nullptr;
    QSpinBox* hash_ = nullptr;
    QSpinBox* jobs_ = nullptr;
    QComboBox* search_ = nullptr;
    QComboBox* budget_ = nullptr;
    QSpinBox* budgetValue_ = nullptr;
    QComboBox* language_ = nullptr;
};
