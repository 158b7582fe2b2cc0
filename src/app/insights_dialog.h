#pragma once
// «Статистика игрока»: where a player gains and loses over all of their
// stored games, with charts: accuracy by month, accuracy and mistakes by
// phase, the openings, and the costliest mistakes, each of which opens its game.
#include "store/insights.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QChartView;
class QComboBox;
class QHBoxLayout;
class QDialogButtonBox;
class QLabel;
class QTableWidget;

class TInsightsDialog : public QDialog {
    Q_OBJECT

public:
    // The database is open for as long as the dialog is.
    TInsightsDialog(std::unique_ptr<TReviewDb> db, const QString& player, QChar decimalSeparator, QWidget* parent = nullptr);
    ~TInsightsDialog() override;

    const TInsights& Shown() const { return insights_; }
    // Which player to join with the one shown: one of `others`, empty for none (a dialog; the tests answer it).
    std::function<QString(const QStringList& others)> ChooseJoin;

signals:
    // A costly mistake was chosen: its game's text and the half-move (0-based).
    void MistakeChosen(const TStoredGame& game, int halfMove);

private:
    void ShowPlayer(const QStringList& names);
    void FillPlayers(const QString& select);  // each stored player once, under every name; `select` chosen
    void AddTrainButton(QDialogButtonBox& buttons);
    void AddJoinButton(QDialogButtonBox& buttons);
    void AddRepertoireButton(QDialogButtonBox& buttons);
    void ShowMonths();  // accuracy by month
    void ShowPhases();  // accuracy and mistakes by phase
    QHBoxLayout* BuildCharts();  // the months, the phases and the split chosen
    void ShowSplit();  // accuracy and score by the split chosen (speed, colour, result, the opponent's rating)
    void ShowTables();  // the openings, the costliest mistakes and the splits players ask for

    std::unique_ptr<TReviewDb> db_;
    QChar separator_;
    TInsights insights_;
    QComboBox* player_ = nullptr;
    QLabel* summary_ = nullptr;
    QChartView* months_ = nullptr;
    QChartView* phases_ = nullptr;
    QChartView* speeds_ = nullptr;
    QComboBox* splitChoice_ = nullptr;
    QTableWidget* openings_ = nullptr;
    QTableWidget* costliest_ = nullptr;
    QTableWidget* questions_ = nullptr;
};

// Opens the review database the settings name and shows the dialog; says
// why when there is no database to read.
void ShowPlayerInsights(const QString& player, QChar decimalSeparator, QWidget* parent,
                        const std::function<void(const TStoredGame&, int)>& openMistake,
                        const std::function<void(const QString&)>& showBox);
