#pragma once
// The dialog that edits the settings a user keeps between sessions.
#include "app_settings.h"
#include "util/result.h"

#include <QDialog>
#include <QFutureWatcher>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TSettingsDialog : public QDialog {
    Q_OBJECT

public:
    TSettingsDialog(const TAppSettings& settings, QWidget* parent = nullptr);
    TAppSettings Settings() const;

    // Replaceable for tests: the engine file dialog and the message box.
    std::function<QString()> ChooseEngine;
    std::function<void(const QString&)> ShowBox;

    // Keeps the dialog open, with a message, when the engine does not answer
    // as a UCI engine. While the engine is still being asked, the dialog
    // closes (or says why not) once it has answered.
    void accept() override;

private:
    // Asks the engine at `path` who it is, in another thread so the dialog
    // stays responsive; once per path.
    void Probe(const QString& path);
    void Probed(QFutureWatcher<TResult<QString>>* watcher);
    void AcceptProbed();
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
    QLineEdit* db_ = nullptr;
    QCheckBox* noDb_ = nullptr;
    QPushButton* ok_ = nullptr;
    QString probedPath_;
    QFutureWatcher<TResult<QString>>* probing_ = nullptr;  // of probedPath_, until it answers
    std::optional<TResult<QString>> probed_;              // its answer
    bool acceptWhenProbed_ = false;
};
