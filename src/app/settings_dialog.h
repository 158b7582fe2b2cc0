#pragma once
// The dialog that edits the settings a user keeps between sessions.
#include "app_settings.h"
#include "util/result.h"

#include <QDialog>
#include <functional>
#include <optional>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QSpinBox;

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
    // What the engine at `path` answered, asked once per path.
    const TResult<QString>& Probe(const QString& path);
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
    QString probedPath_;
    std::optional<TResult<QString>> probed_;
};
