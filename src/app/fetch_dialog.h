#pragma once
// «Партии с сайта»: the player's accounts on lichess and chess.com (kept in
// the settings), their new games fetched in the background, reviewed into the
// review database by the command-line program beside the window (the window
// stays usable), then the player's statistics.
#include <QDialog>
#include <QFutureWatcher>
#include <QProcess>
#include <QTemporaryFile>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
struct TFetchResult;

class TFetchDialog : public QDialog {
    Q_OBJECT

public:
    // `showInsights` opens the statistics of a player.
    TFetchDialog(std::function<void(const QString&)> showInsights, QWidget* parent = nullptr);
    ~TFetchDialog() override;

private:
    void Fetch();
    void Fetched();
    void ReviewNewGames(const QStringList& games);
    void Reviewed(int code);

    QLineEdit* accounts_;
    QPushButton* fetchButton_;
    QPushButton* insightsButton_;
    QLabel* status_;
    QFutureWatcher<QStringList> watcher_;  // the lines said of each account, then the new games after "\x1f"
    QProcess review_;
    QTemporaryFile newGames_;
    QString player_;  // the first account's user: whose statistics are shown
    std::function<void(const QString&)> showInsights_;
};
