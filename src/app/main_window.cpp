#include "main_window.h"

#include "board_panel.h"
#include "board_widget.h"
#include "engine_panel.h"
#include "eval_bar.h"
#include "eval_graph.h"
#include "move_list.h"
#include "game_chooser.h"
#include "settings_dialog.h"
#include "training_bar.h"
#include "result_tree_model.h"
#include "fetch_dialog.h"
#include "window_clipboard.h"
#include "window_menu.h"
#include "formats/pgn_export.h"
#include "insights_dialog.h"
#include "summary_panel.h"

#include "annotations/move_label.h"
#include "chess/board.h"
#include "chess/move_notation.h"
#include "review/move_assessment.h"
#include "review/navigation.h"
#include "review/open_game.h"
#include "review/review_summary.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QClipboard>
#include <QGuiApplication>
#include <QShortcut>
#include <QThread>
#include <QSplitter>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <limits>
#include <QCoreApplication>

namespace {

const char* const kTitle = QT_TRANSLATE_NOOP("MainWindow", "Ладьевид v1.2");
const char* const kProgressFormat = "%v / %m";

template <typename W>
W* Named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text)
{
    auto* button = Named(new QPushButton(text, parent), name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TReviewWindow::TReviewWindow(TEngineConfig engine, QWidget* parent)
    : QWidget(parent), session_(new TReviewSession(std::move(engine), *this, this)), state_(session_->State())
{
    setObjectName(QStringLiteral("Form2"));
    session_->AskUser = [this](const QString& question, TReviewSession::TQuestion kind) {
        const bool save = kind == TReviewSession::TQuestion::SaveOrDiscard;
        switch (Ask(question, save ? QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel
                                   : QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        case QMessageBox::Save:
        case QMessageBox::Yes: return TReviewSession::TAnswer::Yes;
        case QMessageBox::Discard:
        case QMessageBox::No: return TReviewSession::TAnswer::No;
        default: return TReviewSession::TAnswer::Cancel;
        }
    };
    session_->AskSavePath = [this](const QString& title, const QString& filter, const QString& suggested) {
        return ChooseSaveFile(title, filter, suggested);
    };
    session_->AskGame = [this](const std::vector<TGameEntry>& games, int current) { return ChooseGameOf(games, current); };
    connect(session_, &TReviewSession::Opened, this, [this](bool rebuilt) { GameOpened(rebuilt); });
    connect(session_, &TReviewSession::RunEnded, this, [this] { AfterRun(); });
    ChooseFile = [this] {
        return QFileDialog::getOpenFileName(
            this, QString(), LoadAppSettings().LastFolder,
            QCoreApplication::translate("MainWindow", "Партии и анализы (*.pgn *.ladyevid);;Партии PGN (*.pgn);;Анализы (*.ladyevid);;Все файлы (*)"));
    };
    ChooseSaveFile = [this](const QString& title, const QString& filter, const QString& suggested) {
        return QFileDialog::getSaveFileName(this, title, suggested, filter);
    };
    ShowBox = [this](const QString& text) {
        // Modal to the window but without an event loop of its own: a run
        // speaking from the engine's thread goes on while the box is open.
        auto* box = new QMessageBox(QMessageBox::Information, windowTitle(), text, QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    };
    Ask = [this](const QString& question, QMessageBox::StandardButtons buttons) {
        return QMessageBox::question(this, windowTitle(), question, buttons);
    };
    ChooseGameOf = [this](const std::vector<TGameEntry>& games, int current) { return ChooseGame(games, current, this); };
    ChoosePromotion = [this] { return AskPromotionPiece(this); };
    ChooseTrainingSide = [this] { return AskTrainingSide(this, state_.Document.Header.Players); };
    EditSettings = [this] {
        TSettingsDialog dialog(LoadAppSettings(), this);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        const TAppSettings before = LoadAppSettings();
        TAppSettings chosen = dialog.Settings();
        chosen.LastFolder = before.LastFolder;
        SaveAppSettings(chosen);
        // The window's texts are loaded at start: a new language shows at the next one.
        if (chosen.Language != before.Language)
            ShowBox(QCoreApplication::translate("MainWindow", "Новый язык появится при следующем запуске программы."));
        return true;
    };
    BuildControls();
    BuildPlayThrough();
    ApplySettings();
    // The arrow keys step through the game from anywhere in the window but the tree.
    qApp->installEventFilter(this);
}

TReviewWindow::~TReviewWindow()
{
    qApp->removeEventFilter(this);
    // The session ends its run and engine while the window can still be spoken to.
    delete session_;
}

void TReviewWindow::BuildControls()
{
    setWindowTitle(QCoreApplication::translate("MainWindow", kTitle));
    setMinimumSize(868, 600);
    setAcceptDrops(true);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);
    root->setSpacing(6);
    auto* top = new QHBoxLayout;
    root->addLayout(top);
    BuildTopRow(*top);

    splitter_ = Named(new QSplitter(Qt::Horizontal, this), "Splitter");
    splitter_->setChildrenCollapsible(false);
    root->addWidget(splitter_, 1);
    auto* left = Named(new QSplitter(Qt::Vertical, splitter_), "LeftSplitter");
    left->setChildrenCollapsible(false);
    BuildBoardColumn(*new QWidget(left));
    textArea_ = Named(new QPlainTextEdit(left), "Memo1");
    textArea_->setReadOnly(true);
    textArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textArea_->setMinimumHeight(80);
    left->setStretchFactor(0, 5);
    left->setStretchFactor(1, 1);
    left->setSizes({560, 120});
    BuildTree();
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 1);

    // A click on the board takes the keys back from the tree.
    board_->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(textArea_, pathEdit_);
    setTabOrder(pathEdit_, analyzeButton_);
    setTabOrder(analyzeButton_, resultTree_);
    setTabOrder(resultTree_, stopButton_);
    setTabOrder(stopButton_, openButton_);
    setTabOrder(openButton_, board_);
    setTabOrder(board_, timeChoice_);
    ConnectControls();
}

// The path field, the buttons, the time choice and the progress bar.
void TReviewWindow::BuildTopRow(QHBoxLayout& top)
{
    // The open file's path, to read and copy: no field to type in.
    pathEdit_ = Named(new QLineEdit(this), "Edit1");
    pathEdit_->setReadOnly(true);
    pathEdit_->setFrame(false);
    pathEdit_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    top.addWidget(pathEdit_, 1);
    // The run's progress beside it, its place kept when there is no run, so
    // nothing moves when a run starts or ends; wide enough for the stop notice.
    progress_ = Named(new QProgressBar(this), "ProgressBar1");
    progress_->setFormat(QString::fromLatin1(kProgressFormat));
    progress_->setFixedWidth(240);
    QSizePolicy kept = progress_->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    progress_->setSizePolicy(kept);
    progress_->setVisible(false);
    top.addWidget(progress_);
    saveButton_ = Button(this, "SaveButton", QCoreApplication::translate("MainWindow", "Сохранить"));
    auto* saveMenu = new QMenu(saveButton_);
    saveMenu->addAction(QCoreApplication::translate("MainWindow", "Сохранить анализ..."), this, [this] { SaveReviewAs(); });
    saveMenu->addAction(QCoreApplication::translate("MainWindow", "Сохранить PGN..."), this, [this] { SavePgnAs(); });
    saveMenu->addAction(QCoreApplication::translate("MainWindow", "Страница (HTML)"), this, [this] { SaveHtmlAs(); });
    saveButton_->setMenu(saveMenu);
    // Room for the menu's arrow beside the text, which some styles leave out of the size.
    saveButton_->setMinimumWidth(saveButton_->sizeHint().width() + saveButton_->fontMetrics().horizontalAdvance(QStringLiteral("MM")));
    saveButton_->setEnabled(false);
    top.addWidget(saveButton_);
    gamesButton_ = Button(this, "Button4", QCoreApplication::translate("MainWindow", "Партии..."));
    gamesButton_->setToolTip(QCoreApplication::translate("MainWindow", "Выбрать другую партию этого файла"));
    gamesButton_->setEnabled(false);
    top.addWidget(gamesButton_);
    openButton_ = Button(this, "Button3", QCoreApplication::translate("MainWindow", "Открыть..."));
    openButton_->setToolTip(QCoreApplication::translate("MainWindow", "Открыть партию или сохранённый анализ (Ctrl+O)"));
    top.addWidget(openButton_);
    // The files opened last, a click away.
    recentButton_ = Named(new QToolButton(this), "RecentButton");
    recentButton_->setText(QStringLiteral("▾"));
    recentButton_->setToolTip(QCoreApplication::translate("MainWindow", "Недавние файлы"));
    recentButton_->setPopupMode(QToolButton::InstantPopup);
    recentButton_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));  // the text is the arrow
    auto* recent = new QMenu(recentButton_);
    recentButton_->setMenu(recent);
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { FillRecentMenu(*recent); });
    top.addWidget(recentButton_);
    analyzeButton_ = Button(this, "Button1", QCoreApplication::translate("MainWindow", "Анализ"));
    top.addWidget(analyzeButton_);
    stopButton_ = Button(this, "Button2", QCoreApplication::translate("MainWindow", "Стоп!"));
    stopButton_->setEnabled(false);
    top.addWidget(stopButton_);
    timeChoice_ = Named(new QComboBox(this), "ComboBoxTimer");
    timeChoice_->addItems({QCoreApplication::translate("MainWindow", "1 сек/ход"), QCoreApplication::translate("MainWindow", "2 сек/ход"), QCoreApplication::translate("MainWindow", "3 сек/ход")});
    timeChoice_->setCurrentIndex(0);
    // As wide as its longest choice ("200000 узлов/ход" included).
    timeChoice_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    top.addWidget(timeChoice_);
    settingsButton_ = Button(this, "SettingsButton", QCoreApplication::translate("MainWindow", "Настройки..."));
    top.addWidget(settingsButton_);
}

// The board with the flip button, the players, the event and the opening under it.
void TReviewWindow::BuildBoardColumn(QWidget& boardSide)
{
    auto* boardColumn = new QVBoxLayout(&boardSide);
    boardColumn->setContentsMargins(0, 0, 0, 0);
    boardColumn->setSpacing(2);
    boardPanel_ = new TBoardPanel(&boardSide);
    board_ = boardPanel_->Board();
    board_->SetBoard(TBoard{});
    evalBar_ = new TEvalBar(&boardSide);
    boardPanel_->SetSideBar(evalBar_);
    boardColumn->addWidget(boardPanel_, 1);
    boardColumn->addLayout(BuildPlayersRow(boardSide));
    trainButton_ = Button(&boardSide, "TrainButton", QCoreApplication::translate("MainWindow", "Учиться на ошибках"));
    trainButton_->setToolTip(QCoreApplication::translate("MainWindow", "Найти заново лучшие ходы там, где игрок ошибся"));
    trainButton_->setEnabled(false);
    // Playing through the review: training, the engine's longer look, and the training's own bar.
    auto* play = new QHBoxLayout;
    play->addWidget(trainButton_);
    thinkButton_ = Button(&boardSide, "ThinkLongerButton", QCoreApplication::translate("MainWindow", "Подумать дольше"));
    thinkButton_->setToolTip(QCoreApplication::translate("MainWindow", "Движок ищет дольше в позиции после хода, опробованного на доске"));
    thinkButton_->setEnabled(false);
    play->addWidget(thinkButton_);
    insightsButton_ = Button(&boardSide, "InsightsButton", QCoreApplication::translate("MainWindow", "Статистика игрока"));
    insightsButton_->setToolTip(QCoreApplication::translate("MainWindow", "Где игрок теряет очки по всем его партиям в базе анализов"));
    play->addWidget(insightsButton_);
    fetchButton_ = Button(&boardSide, "FetchGamesButton", QCoreApplication::translate("MainWindow", "Партии с сайта…"));
    fetchButton_->setToolTip(QCoreApplication::translate("MainWindow", "Новые партии игрока с lichess и chess.com: загрузить, разобрать, статистика"));
    play->addWidget(fetchButton_);
    trainingBar_ = new TTrainingBar(&boardSide);
    // Its place kept: the board does not move when a training starts.
    QSizePolicy keptBar = trainingBar_->sizePolicy();
    keptBar.setRetainSizeWhenHidden(true);
    trainingBar_->setSizePolicy(keptBar);
    trainingBar_->hide();
    play->addWidget(trainingBar_, 1);
    play->addStretch();
    boardColumn->addLayout(play);
    eventLabel_ = Named(new QLabel(&boardSide), "Label11");
    eventLabel_->setAlignment(Qt::AlignCenter);
    eventLabel_->setWordWrap(true);
    boardColumn->addWidget(eventLabel_);
    openingLabel_ = Named(new QLabel(&boardSide), "OpeningLabel");
    openingLabel_->setAlignment(Qt::AlignCenter);
    openingLabel_->setWordWrap(true);
    boardColumn->addWidget(openingLabel_);
}

// The flip button, the players and the steps from mistake to mistake, in a row under the board.
QHBoxLayout* TReviewWindow::BuildPlayersRow(QWidget& boardSide)
{
    auto* players = new QHBoxLayout;
    flipButton_ = Named(new QToolButton(&boardSide), "FlipButton");
    flipButton_->setText(QStringLiteral("⇅"));
    flipButton_->setToolTip(QCoreApplication::translate("MainWindow", "Перевернуть доску"));
    flipButton_->setCheckable(true);
    players->addWidget(flipButton_);
    playersLabel_ = Named(new QLabel(&boardSide), "Label1");
    playersLabel_->setAlignment(Qt::AlignCenter);
    players->addWidget(playersLabel_, 1);
    // From mistake to mistake (?!, ?, ??, ???) of either side, or of the side a training chose.
    mistakeBack_ = Named(new QToolButton(&boardSide), "MistakeBack");
    mistakeBack_->setText(QStringLiteral("◀ ?"));
    mistakeBack_->setToolTip(QCoreApplication::translate("MainWindow", "Предыдущая ошибка (P)"));
    players->addWidget(mistakeBack_);
    mistakeNext_ = Named(new QToolButton(&boardSide), "MistakeNext");
    mistakeNext_->setText(QStringLiteral("? ▶"));
    mistakeNext_->setToolTip(QCoreApplication::translate("MainWindow", "Следующая ошибка (N)"));
    players->addWidget(mistakeNext_);
    return players;
}

void TReviewWindow::BuildTree()
{
    // Who played how well first, then the graph, the engine's lines of the
    // shown position, the moves in two columns, and the tree of the review
    // for the engine's every word.
    auto* right = Named(new QSplitter(Qt::Vertical, splitter_), "RightSplitter");
    right->setChildrenCollapsible(false);
    summary_ = new TSummaryPanel(right);
    graph_ = new TEvalGraph(right);
    enginePanel_ = new TEnginePanel(right);
    // The moves and the tree: one above the other, or side by side when the
    // review's side is wide enough for both (ShareSides).
    lists_ = Named(new QSplitter(Qt::Vertical, right), "ListsSplitter");
    lists_->setChildrenCollapsible(false);
    moveList_ = new TMoveList(lists_);
    resultTree_ = Named(new QTreeView(lists_), "TreeView1");
    treeModel_ = new TResultTreeModel(shownTree_.Tree, this);
    resultTree_->setModel(treeModel_);
    lists_->setStretchFactor(0, 2);
    lists_->setStretchFactor(1, 3);
    right->setStretchFactor(0, 0);
    right->setStretchFactor(1, 3);
    right->setStretchFactor(2, 0);
    right->setStretchFactor(3, 5);
    resultTree_->setHeaderHidden(true);
    resultTree_->setIndentation(22);
    resultTree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Long lines widen the column and bring a horizontal scroll bar instead of being cut.
    resultTree_->header()->setStretchLastSection(false);
    resultTree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    resultTree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    resultTree_->installEventFilter(this);
}

void TReviewWindow::ConnectControls()
{
    connect(analyzeButton_, &QPushButton::clicked, this, [this] { AnalyzeClicked(); });
    connect(stopButton_, &QPushButton::clicked, this, [this] { StopClicked(); });
    connect(openButton_, &QPushButton::clicked, this, [this] { OpenClicked(); });
    connect(gamesButton_, &QPushButton::clicked, this, [this] { GamesClicked(); });
    connect(settingsButton_, &QPushButton::clicked, this, [this] {
        if (!Busy() && EditSettings())
            ApplySettings();
    });
    connect(new QShortcut(QKeySequence::Open, this), &QShortcut::activated, this, [this] { OpenClicked(); });
    AddHabitKeys();
    connect(flipButton_, &QToolButton::toggled, this, [this](bool flipped) {
        boardPanel_->SetFlipped(flipped);
        evalBar_->SetFlipped(flipped);
    });
    connect(board_, &TBoardWidget::SquareClicked, this, [this](const QString& square) {
        if (const QString coord = trial_->PickSquare(square, BoardPly()); !coord.isEmpty())
            TryMove(coord);
    });
    connect(moveList_, &TMoveList::PlyChosen, this, [this](int ply) { StepTo(ply); });
    connect(summary_, &TSummaryPanel::PlyChosen, this, [this](int ply) { StepTo(ply); });
    connect(mistakeBack_, &QToolButton::clicked, this, [this] { StepToMistake(-1); });
    connect(mistakeNext_, &QToolButton::clicked, this, [this] { StepToMistake(1); });
    connect(graph_, &TEvalGraph::PlyChosen, this, [this](int ply) {
        StepTo(ply);
        // During a run the board stays where it is, and so does the mark.
        graph_->SetSelected(ply_);
        moveList_->SetSelected(ply_);
    });
    connect(splitter_, &QSplitter::splitterMoved, this, [this] { userSplit_ = true; });
    connect(findChild<QSplitter*>(QStringLiteral("RightSplitter")), &QSplitter::splitterMoved, this, [this] { userRightSplit_ = true; });
    connect(timeChoice_, &QComboBox::currentIndexChanged, this, [this](int index) { TimeChosen(index); });
    connect(resultTree_, &QTreeView::clicked, this, [this] { ShowSelectedNode(); });
}

void TReviewWindow::BuildPlayThrough()
{
    trial_ = std::make_unique<TMoveTrial>(*session_, *this, *board_, *evalBar_);
    trial_->ChoosePromotion = [this] { return ChoosePromotion(); };
    trial_->Changed = [this] {
        UpdateActions();
        if (closeRequested_ && !Busy())
            close();
    };
    training_ = std::make_unique<TTrainingWalk>(*session_, *this, *trial_, *trainingBar_);
    training_->ChooseSide = [this] { return ChooseTrainingSide(); };
    training_->ShowBox = [this](const QString& text) { ShowBox(text); };
    training_->ShowTask = [this](int ply) { ShowTrainingTask(ply); };
    // The board faces the training's side, and is turned back when it ends.
    training_->FaceSide = [this](int side) {
        flippedBeforeTraining_ = flipButton_->isChecked();
        flipButton_->setChecked(side == 1);
    };
    training_->LeaveSide = [this] { flipButton_->setChecked(flippedBeforeTraining_); };
    training_->Ended = [this](int ply) { StepTo(ply + 1); };
    connect(thinkButton_, &QPushButton::clicked, this, [this] { trial_->ThinkLonger(); });
    connect(insightsButton_, &QPushButton::clicked, this, [this] {
        const std::optional<QString>& white = state_.Document.Header.Players[0].Name;
        OpenInsights(white.value_or(QString()));
    });
    connect(fetchButton_, &QPushButton::clicked, this, [this] {
        auto* dialog = new TFetchDialog([this](const QString& player) { OpenInsights(player); }, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
    });
    connect(trainButton_, &QPushButton::clicked, this, [this] { training_->Start(); });
    connect(trainingBar_, &TTrainingBar::NextChosen, this, [this] { training_->Next(); });
    connect(trainingBar_, &TTrainingBar::AnswerChosen, this, [this] { training_->ShowAnswer(); });
    connect(trainingBar_, &TTrainingBar::EndChosen, this, [this] {
        training_->End();
        StepTo(ply_ + 1);
    });
    BuildMenuBar();
}

void TReviewWindow::BuildMenuBar()
{
    const TWindowActions actions{openButton_,
                                 gamesButton_,
                                 fetchButton_,
                                 analyzeButton_,
                                 stopButton_,
                                 thinkButton_,
                                 trainButton_,
                                 insightsButton_,
                                 settingsButton_,
                                 flipButton_,
                                 saveButton_->menu(),
                                 [this](QMenu& menu) { FillRecentMenu(menu); },
                                 [this] { PasteGame(); },
                                 [this] { CopyPosition(); },
                                 [this] { CopyGame(); },
                                 [this] { KeepLine(); },
                                 [this] { ToggleEngineLines(); },
                                 [this] { ShowKeys(); },
                                 [this] { close(); },
                                 // Sent to the board as if typed there: the window's key handling takes it.
                                 [this](int key) {
                                     QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                                     QApplication::sendEvent(board_, &press);
                                 }};
    layout()->setMenuBar(BuildWindowMenu(*this, actions));
}

void TReviewWindow::OpenInsights(const QString& player)
{
    // A costly mistake chosen there opens its game at that move: as the review
    // the database kept (a mistake is shown on the position before it), or as
    // its text where the row kept no searches.
    ShowPlayerInsights(player, state_.Settings.DecimalSeparator, this,
                       [this](const TStoredGame& game, int halfMove) {
                           const QString shownAs = QCoreApplication::translate("MainWindow", "(из базы анализов)");
                           if (game.Review.isEmpty() ? session_->OpenText(game.Text, shownAs) : session_->OpenReview(game.Review, shownAs))
                               StepTo(halfMove + 1);
                       },
                       [this](const QString& text) { ShowBox(text); });
}

void TReviewWindow::TryMove(const QString& coord)
{
    const int ply = BoardPly();
    if (!training_->Try(coord, ply)) {
        trial_->TryMove(coord, ply);
        if (trial_->Shown())
            FollowShownPosition(trial_->Line());
    }
}

void TReviewWindow::FollowShownPosition(const TShownLine& line)
{
    enginePanel_->Follow(state_, line, session_->Engine().Config());
}

int TReviewWindow::BoardPly() const
{
    // A mistake is shown on the position before it.
    const std::vector<TBoard>& positions = state_.Document.Line.Positions;
    if (ply_ > 0 && std::size_t(ply_) <= positions.size() &&
        !(std::size_t(ply_) < positions.size() && board_->Position() == positions[std::size_t(ply_)]) &&
        board_->Position() == positions[std::size_t(ply_ - 1)])
        return ply_ - 1;
    return ply_;
}

void TReviewWindow::ShowTrainingTask(int ply)
{
    enginePanel_->Hold(QCoreApplication::translate("MainWindow", "линии скрыты во время тренировки"));
    ply_ = ply;
    resultTree_->setCurrentIndex(QModelIndex());
    evalBar_->ShowMove(nullptr, state_.Settings.DecimalSeparator);
    graph_->SetSelected(ply_);
    moveList_->SetSelected(ply_);
    board_->setFocus();
}

void TReviewWindow::TimeChosen(int index)
{
    // The fourth choice, when there is one, is the budget of the settings.
    const TAppSettings settings = LoadAppSettings();
    if (index >= 0 && index < 3) {
        state_.Settings.SearchMs = (index + 1) * 1000;
        state_.Settings.SearchNodes = 0;
    } else if (index == 3) {
        state_.Settings.SearchMs = settings.SearchMs > 0 ? settings.SearchMs : state_.Settings.SearchMs;
        state_.Settings.SearchNodes = settings.Nodes;
    }
}

void TReviewWindow::ApplySettings()
{
    const TAppSettings settings = LoadAppSettings();
    state_.Settings.Engine.Threads = settings.Threads;
    state_.Settings.Engine.HashMb = settings.HashMb;
    state_.Settings.Jobs = settings.Jobs > 0 ? settings.Jobs : std::max(1, QThread::idealThreadCount());
    state_.Settings.Scheme = settings.BroadSearch ? TSearchScheme::Broad : TSearchScheme::Deep;
    state_.Settings.Confirm = true;
    // A budget of the settings is a fourth choice of the time list, chosen at once.
    const QString extra = settings.Nodes > 0     ? QCoreApplication::translate("MainWindow", "%1 узлов/ход").arg(settings.Nodes)
                          : settings.SearchMs > 0 ? QCoreApplication::translate("MainWindow", "%1 мс/ход").arg(settings.SearchMs)
                                                  : QString();
    if (timeChoice_->count() > 3)
        timeChoice_->removeItem(3);
    if (!extra.isEmpty()) {
        timeChoice_->addItem(extra);
        timeChoice_->setCurrentIndex(3);
    } else if (timeChoice_->currentIndex() < 0 || timeChoice_->currentIndex() > 2) {
        timeChoice_->setCurrentIndex(0);
    }
    session_->UseProgram(settings.EnginePath);
}

void TReviewWindow::UpdateActions()
{
    // During a run the review belongs to the run's thread: nothing here reads it then.
    const bool idle = !Busy();
    // Stop ends a run after its half-move, or a longer look at once.
    stopButton_->setEnabled(session_->LookingDeeper() || (state_.Run.Running && !state_.Run.StopRequested));
    // A file refused as a game has nothing to analyse (the reason was said
    // when it was opened), nor has a game without moves (the button says so).
    const bool noMoves = !state_.Document.Path.isEmpty() && !state_.Document.Refused && state_.Document.GameMoves.Moves.empty();
    analyzeButton_->setEnabled(idle && !noMoves && !(state_.Document.Refused && state_.Document.Line.Coords.isEmpty()));
    analyzeButton_->setToolTip(noMoves ? QCoreApplication::translate("GameFile", kNoMovesMessage) : QString());
    openButton_->setEnabled(idle);
    recentButton_->setEnabled(idle);
    timeChoice_->setEnabled(idle);  // the run reads its budget as it goes
    gamesButton_->setEnabled(idle && state_.Document.Games.size() > 1);
    saveButton_->setEnabled(idle && !state_.Result.Searches.empty());
    settingsButton_->setEnabled(idle);
    trainButton_->setEnabled(idle && AnalysedPlies() > 0);
    thinkButton_->setEnabled(idle && trial_->Shown() && !Engine().Config().Program.isEmpty());
    insightsButton_->setEnabled(idle);
}

void TReviewWindow::GameOpened(bool rebuilt)
{
    training_->End();
    ply_ = 0;
    graph_->ShowGame(state_.Result.Moves, std::size_t(AnalysedPlies()));
    graph_->SetSelected(0);
    RefreshMoveList();
    moveList_->SetSelected(ply_);
    ShowSummary();
    evalBar_->ShowMove(nullptr, state_.Settings.DecimalSeparator);
    const bool named = !state_.Document.GameText.isEmpty();
    setWindowTitle(named ? QCoreApplication::translate("MainWindow", kTitle) + QStringLiteral(" — ") + PlayerName(state_.Document.Header.Players, 0) +
                               QStringLiteral(" – ") + PlayerName(state_.Document.Header.Players, 1)
                         : QCoreApplication::translate("MainWindow", kTitle));
    UpdateActions();
    // A reopened review shows its last analysed half-move.
    if (rebuilt)
        StepTo(AnalysedPlies());
}

int TReviewWindow::AnalysedPlies() const
{
    return session_->AnalysedPlies();
}

void TReviewWindow::StepTo(int ply)
{
    if (Busy())
        return;
    const int analysed = AnalysedPlies();
    const int last = std::max(analysed, int(state_.Document.Line.Positions.size()) - 1);
    ply = std::clamp(ply, 0, std::max(last, 0));
    if (analysed > 0) {
        // An analysed half-move: its node, as a click selects it.
        const TTreeNode* node = ply == 0 ? &shownTree_.Tree.Root() : PlayedMoveNode(shownTree_.Tree, ply - 1);
        if (node != nullptr) {
            resultTree_->setCurrentIndex(treeModel_->IndexOf(*node));
            ShowSelectedNode();
            return;
        }
    }
    if (state_.Document.Line.Positions.empty())
        return;
    DrawBoard(state_.Document.Line.Positions[std::size_t(ply)]);
    MarkMoves(MarksAfter(ply > 0 ? state_.Document.Line.Coords[ply - 1] : QString()));
    SetMemo(ply > 0 ? QStringList{state_.Document.Line.Names[ply - 1]} : QStringList{});
    evalBar_->ShowMove(nullptr, state_.Settings.DecimalSeparator);
    ply_ = ply;
    graph_->SetSelected(0);
    moveList_->SetSelected(ply_);
    FollowShownPosition({ply, {}});
}

void TReviewWindow::OpenPath(const QString& path)
{
    if (session_->Open(path))
        RememberRecentFile(QFileInfo(path).absoluteFilePath());
}

void TReviewWindow::FillRecentMenu(QMenu& menu)
{
    menu.clear();
    const QStringList files = LoadAppSettings().RecentFiles;
    if (files.isEmpty())
        menu.addAction(QCoreApplication::translate("MainWindow", "(нет недавних файлов)"))->setEnabled(false);
    for (const QString& path : files)
        connect(menu.addAction(path), &QAction::triggered, this, [this, path] {
            if (Busy())
                return;
            if (!QFileInfo::exists(path)) {
                ShowBox(QCoreApplication::translate("MainWindow", "Файла «%1» больше нет.").arg(path));
                TAppSettings settings = LoadAppSettings();
                settings.RecentFiles.removeAll(path);
                SaveAppSettings(settings);
                return;
            }
            OpenPath(path);
        });
}

void TReviewWindow::GamesClicked()
{
    session_->ChooseAnotherGame();
}

void TReviewWindow::OpenClicked()
{
    if (Busy())
        return;
    const QString path = ChooseFile();
    if (!path.isEmpty())
        OpenPath(path);
}

void TReviewWindow::AnalyzeClicked()
{
    if (Busy())
        return;
    if (session_->Analyse()) {
        training_->End();  // a run changes the review the training walks
        enginePanel_->Hold(QCoreApplication::translate("MainWindow", "во время анализа движок занят"));
        UpdateActions();
    }
}

void TReviewWindow::AfterRun()
{
    if (closeRequested_) {
        close();
        return;
    }
    UpdateActions();
    // As a reopened review shows itself: the moves open, the last analysed one
    // selected, its position on the board with the last move tinted.
    resultTree_->expand(treeModel_->IndexOf(shownTree_.Tree.Root()));
    if (const TTreeNode* moves = MovesBranch(shownTree_.Tree))
        resultTree_->expand(treeModel_->IndexOf(*moves));
    StepTo(AnalysedPlies());
}

void TReviewWindow::StopClicked()
{
    if (!Busy() || (!session_->LookingDeeper() && (!state_.Run.Running || state_.Run.StopRequested)))
        return;
    // The half-move under way is finished first: say so until the run returns.
    if (!session_->LookingDeeper())
        progress_->setFormat(QCoreApplication::translate("MainWindow", "Остановка после этого хода…"));
    session_->Stop();
    UpdateActions();
}

void TReviewWindow::ShowSelectedNode()
{
    // During a run the board follows the run; the tree may still be opened and read.
    if (Busy())
        return;
    const TTreeNode* selected = treeModel_->NodeOf(resultTree_->currentIndex());
    if (selected == nullptr)
        return;
    const TNodePath path = PathOf(*selected);
    SelectNode(state_, *this, path);
    if (const std::optional<TShownLine> shown = ShownLineOf(state_, path))
        FollowShownPosition(*shown);
    // A played move, or anything under it (its alternatives, details and
    // expected lines), puts the graph's mark and the keyboard's place on that
    // half-move; the game's node on the start.
    const TTreeNode* node = state_.Result.Tree.ReachNode(path);
    ShowEvaluationOf(node);
    while (node != nullptr && node->Kind != TNodeKind::PlayedMove && node->Kind != TNodeKind::Game)
        node = node->Parent;
    if (node != nullptr) {
        ply_ = node->Kind == TNodeKind::PlayedMove ? node->Ref + 1 : 0;
        graph_->SetSelected(ply_);
        moveList_->SetSelected(ply_);
    }
}

namespace {

// A field the user types text into, where the arrow keys move the cursor.
bool TypedInto(const QWidget* widget)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget))
        return !text->isReadOnly();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->isEditable();
    return qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

}  // namespace

void TReviewWindow::AddHabitKeys()
{
    // The keys of a chess window: copy the position or the game, paste one, turn the board, the list of keys.
    const auto key = [this](const QKeySequence& sequence, const std::function<void()>& act) {
        auto* shortcut = new QShortcut(sequence, this);
        connect(shortcut, &QShortcut::activated, this, [act] {
            // A field one types in keeps its own copy and paste.
            if (!TypedInto(QApplication::focusWidget()))
                act();
        });
    };
    key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), [this] { CopyPosition(); });
    key(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C), [this] { CopyGame(); });
    key(QKeySequence::Paste, [this] { PasteGame(); });
    key(QKeySequence(Qt::Key_F), [this] { flipButton_->toggle(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_K), [this] { KeepLine(); });
    key(QKeySequence(Qt::Key_L), [this] { ToggleEngineLines(); });
    key(QKeySequence(Qt::Key_F1), [this] { ShowKeys(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
}

void TReviewWindow::CopyPosition()
{
    QGuiApplication::clipboard()->setText(ShownFen(state_, BoardPly(), board_->Position()));
}

void TReviewWindow::CopyGame()
{
    const bool reviewed = !state_.Result.Searches.empty();
    QGuiApplication::clipboard()->setText(reviewed ? AnnotatedPgn(state_) : state_.Document.GameText.join(QLatin1Char('\n')));
}

void TReviewWindow::PasteGame()
{
    const QStringList text = PastedGameText(QGuiApplication::clipboard()->text());
    if (text.isEmpty()) {
        ShowBox(QCoreApplication::translate("MainWindow", "В буфере обмена нет ни партии PGN, ни позиции FEN."));
        return;
    }
    if (session_->OpenText(text, QCoreApplication::translate("MainWindow", "(из буфера обмена)")))
        StepTo(0);
}

void TReviewWindow::KeepLine()
{
    if (!Busy() && !trial_->KeepLine())
        ShowBox(QCoreApplication::translate("MainWindow", "Сначала сыграйте вариант на доске: ход из позиции партии, затем следующие."));
}

void TReviewWindow::ToggleEngineLines()
{
    if (!Busy())
        enginePanel_->SetThinking(!enginePanel_->Thinking());
}

void TReviewWindow::ShowKeys()
{
    ShowBox(QCoreApplication::translate("MainWindow",
                                            "Клавиши:\n"
                                            "←, → — ход назад, вперёд; Home, End — к началу, к концу\n"
                                            "N, P — следующая, предыдущая ошибка\n"
                                            "F — повернуть доску\n"
                                            "L — движок думает о показанной позиции (или перестаёт)\n"
                                            "Ход на доске начинает вариант, следующие ходы продолжают его; "
                                            "←, → — по варианту, Esc — к партии, Ctrl+K — записать вариант в партию (он войдёт в PGN)\n"
                                            "Ctrl+O — открыть партию\n"
                                            "Ctrl+V — открыть партию PGN или позицию FEN из буфера обмена\n"
                                            "Ctrl+Shift+C — копировать позицию (FEN)\n"
                                            "Ctrl+Alt+C — копировать партию с анализом (PGN)\n"
                                            "Ctrl+Q — выйти\n"
                                            "F1 — эти клавиши; все действия с их клавишами — и в меню"));
}


void TReviewWindow::ShowEvaluationOf(const TTreeNode* node)
{
    // The evaluation of a played move or an alternative; the game's node has none.
    const TMove* move = nullptr;
    if (node != nullptr && node->Kind == TNodeKind::PlayedMove && std::size_t(node->Ref) < state_.Result.Moves.size())
        move = state_.Result.Moves[std::size_t(node->Ref)];
    else if (node != nullptr && node->Kind == TNodeKind::Alternative && node->Parent != nullptr &&
             node->Parent->Parent != nullptr && node->Parent->Parent->Kind == TNodeKind::PlayedMove) {
        const TMove& played = *state_.Result.Moves[std::size_t(node->Parent->Parent->Ref)];
        if (!played.Candidates.empty() && std::size_t(node->Ref) < played.Candidates.back().size())
            move = played.Candidates.back()[std::size_t(node->Ref)];
    } else if (node == nullptr || node->Kind != TNodeKind::Game) {
        return;
    }
    evalBar_->ShowMove(move, state_.Settings.DecimalSeparator);
}

bool TReviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Every key released in the tree acts like a click on the selected node.
    if (watched == resultTree_ && event->type() == QEvent::KeyRelease)
        ShowSelectedNode();
    // Left/Right step through the game anywhere in this window but a field
    // one types in, before and after a run; Home/End too, except in the tree,
    // whose Up/Down/Home/End keep moving through its nodes.
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool here = widget != nullptr && widget->window() == this && !TypedInto(widget) &&
                          key->modifiers() == Qt::NoModifier;
        const bool inTree = widget == resultTree_ || resultTree_->isAncestorOf(widget);
        // Inside a line played out on the board, ← and → go through the line, Esc back to the game.
        if (here && !inTree && trial_->InLine() && !Busy() &&
            (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right || key->key() == Qt::Key_Escape)) {
            if (key->key() == Qt::Key_Escape || !trial_->Step(key->key() == Qt::Key_Left ? -1 : 1)) {
                if (key->key() != Qt::Key_Right)
                    StepTo(trial_->Line().Ply);
            } else {
                FollowShownPosition(trial_->Line());
            }
            return true;
        }
        const int step = !here                                 ? -1
                         : key->key() == Qt::Key_Left           ? ply_ - 1
                         : key->key() == Qt::Key_Right          ? ply_ + 1
                         : inTree                               ? -1
                         : key->key() == Qt::Key_Home           ? 0
                         : key->key() == Qt::Key_End            ? std::numeric_limits<int>::max()
                                                                : -1;
        if (step >= 0 && !Busy()) {
            StepTo(step);
            return true;
        }
        // N and P go from mistake to mistake, in the tree too.
        const int mistake = !here ? 0 : key->key() == Qt::Key_N ? 1 : key->key() == Qt::Key_P ? -1 : 0;
        if (mistake != 0 && !Busy()) {
            StepToMistake(mistake);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TReviewWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ShareSides();
}

void TReviewWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ShareSides();
}

void TReviewWindow::ShareSides()
{
    // Until the user moves the split, the board's side is as wide as the
    // board's height allows it to use, and the moves and the tree take the rest.
    if (!userSplit_) {
        const int width = splitter_->width();
        const int left = std::clamp(boardPanel_->height() + 60, width * 40 / 100, width * 60 / 100);
        splitter_->setSizes({left, width - left});
    }
    // Until the user moves them, the summary and the engine's lines take what
    // they need, the graph a fifth of the height, the moves and the tree the rest.
    if (!userRightSplit_) {
        auto* right = findChild<QSplitter*>(QStringLiteral("RightSplitter"));
        const int height = right->height();
        const int summary = summary_->sizeHint().height(), lines = enginePanel_->sizeHint().height();
        const int graph = std::max(graph_->minimumHeight(), height / 5);
        right->setSizes({summary, graph, lines, std::max(0, height - summary - graph - lines)});
    }
    // A review's side as wide as a large screen gives it shows the moves beside the tree.
    constexpr int kSideBySide = 760;
    const Qt::Orientation lists = lists_->width() >= kSideBySide ? Qt::Horizontal : Qt::Vertical;
    if (lists_->orientation() != lists) {
        lists_->setOrientation(lists);
        // Side by side, the moves need a third of the width; one above the other, two fifths of the height.
        const int moves = lists == Qt::Horizontal ? lists_->width() / 3 : lists_->height() * 2 / 5;
        lists_->setSizes({moves, (lists == Qt::Horizontal ? lists_->width() : lists_->height()) - moves});
    }
}

void TReviewWindow::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!Busy() && !urls.isEmpty() && urls.first().isLocalFile())
        event->acceptProposedAction();
}

void TReviewWindow::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (Busy() || urls.isEmpty() || !urls.first().isLocalFile())
        return;
    event->acceptProposedAction();
    OpenPath(urls.first().toLocalFile());
}

void TReviewWindow::closeEvent(QCloseEvent* event)
{
    if (Busy()) {
        event->ignore();
        if (closeRequested_)
            return;  // already unwinding
        // A run that has analysed half-moves is asked about first: Cancel
        // leaves it running, Save or Discard stops it and are carried out
        // once it has returned (the review is the run's until then).
        const TTreeNode* shown = MovesBranch(shownTree_.Tree);
        if (!session_->LookingDeeper() && shown != nullptr && !shown->Children.empty()) {
            const TReviewSession::TAnswer answer = session_->AskToKeepUnsaved();
            if (answer == TReviewSession::TAnswer::Cancel)
                return;
            closeAnswer_ = answer;
        }
        // The run unwinds first; the window closes when it has returned.
        closeRequested_ = true;
        session_->Abort();
        return;
    }
    // Closing would throw the review away: the user may keep it first, or
    // has said during the run what becomes of it.
    if (!session_->KeepOrDropUnsaved(std::exchange(closeAnswer_, std::nullopt))) {
        // The window stays, and its actions are those of a window after a run.
        closeRequested_ = false;
        event->ignore();
        UpdateActions();
        return;
    }
    session_->CloseEngine();
    SaveLayout();
    event->accept();
}

void TReviewWindow::SaveLayout() const
{
    QSettings s(QStringLiteral("Ladyevid"), QStringLiteral("Ladyevid"));
    s.setValue(QStringLiteral("window/geometry"), saveGeometry());
    s.setValue(QStringLiteral("window/splitter"), splitter_->saveState());
    s.setValue(QStringLiteral("window/leftSplitter"), findChild<QSplitter*>(QStringLiteral("LeftSplitter"))->saveState());
}

bool TReviewWindow::RestoreLayout()
{
    const QSettings s(QStringLiteral("Ladyevid"), QStringLiteral("Ladyevid"));
    if (!restoreGeometry(s.value(QStringLiteral("window/geometry")).toByteArray()))
        return false;
    // The user's own split, not the first-show default.
    userSplit_ = splitter_->restoreState(s.value(QStringLiteral("window/splitter")).toByteArray());
    findChild<QSplitter*>(QStringLiteral("LeftSplitter"))->restoreState(s.value(QStringLiteral("window/leftSplitter")).toByteArray());
    return true;
}

void TReviewWindow::ShowMessage(const QString& text)
{
    if (!closeRequested_)
        ShowBox(text);
}

void TReviewWindow::ShowError(const TError& error)
{
    QString text = ErrorText(error);
    // An engine that failed is mended in the settings: the message says where.
    if (error.Kind == TErrorKind::Engine)
        text += QLatin1Char('\n') + QCoreApplication::translate("MainWindow", "Движок выбирается в «%1», поле «%2».")
                                        .arg(QCoreApplication::translate("MainWindow", "Настройки..."),
                                             QCoreApplication::translate("SettingsDialog", "Движок:").chopped(1));
    ShowMessage(text);
}

void TReviewWindow::SetPath(const QString& path)
{
    pathEdit_->setText(path);
}

void TReviewWindow::SetMemo(const QStringList& lines)
{
    textArea_->setPlainText(lines.join(QLatin1Char('\n')));
}

void TReviewWindow::SetPlayersLine(const QString& text)
{
    playersLabel_->setText(text);
}

void TReviewWindow::SetEventLine(const QString& text)
{
    eventLabel_->setText(text);
}

void TReviewWindow::SetOpeningLine(const QString& text)
{
    // Always there, empty when no opening is named: the board keeps its size.
    openingLabel_->setText(text);
    const QString tip = text.isEmpty() ? QString() : QCoreApplication::translate("MainWindow", "Дебют: ") + text;
    playersLabel_->setToolTip(tip);
    eventLabel_->setToolTip(tip);
}

void TReviewWindow::DrawBoard(const TBoard& board)
{
    board_->SetBoard(board);
    // Another position: no tried move is shown any more.
    if (trial_->Shown() && !Busy()) {
        trial_->Forget();
        UpdateActions();
    }
}

void TReviewWindow::MarkMoves(const TBoardMarks& marks)
{
    board_->SetMarks(marks);
}

void TReviewWindow::SetAnalyzeEnabled(bool enabled)
{
    analyzeButton_->setEnabled(enabled);
    UpdateActions();
}

void TReviewWindow::ShowTree(const TResultTree& tree)
{
    CatchUp(shownTree_, tree);
    treeModel_->Refresh();
    // The branches of the game are shown open, as they grow.
    const QModelIndex top = treeModel_->IndexOf(shownTree_.Tree.Root());
    if (!shownTree_.Tree.Root().Children.empty() && !resultTree_->isExpanded(top))
        resultTree_->expand(top);
    // During a run the kept searches grow with the tree; the graph and the summary follow.
    graph_->ShowGame(state_.Result.Moves, std::size_t(AnalysedPlies()));
    RefreshMoveList();
    ShowSummary();
}

void TReviewWindow::ShowSummary()
{
    summary_->Show(SummaryOf(state_), PlayerName(state_.Document.Header.Players, 0), PlayerName(state_.Document.Header.Players, 1),
                   state_.Settings.DecimalSeparator);
    const bool any = std::any_of(summary_->Summary().Marks.begin(), summary_->Summary().Marks.end(), IsErrorMark);
    mistakeBack_->setEnabled(any);
    mistakeNext_->setEnabled(any);
}

void TReviewWindow::StepToMistake(int direction)
{
    const std::optional<TTraining>& training = Training();
    const int side = training ? training->Side : -1;
    // From the half-move shown (ply_ is the position after half-move ply_ - 1).
    int found = NearestMistake(summary_->Summary(), ply_ - 1, direction, side);
    // Past the last mistake (or before the first), round to the other end, as N and P do on the page.
    if (found < 0)
        found = NearestMistake(summary_->Summary(), direction > 0 ? -1 : summary_->Summary().Analysed(), direction, side);
    if (found >= 0)
        StepTo(found + 1);
}

void TReviewWindow::RefreshMoveList()
{
    // The analysed half-moves as the review writes them, with their marks; the others as the game's text does.
    const std::size_t analysed = std::size_t(AnalysedPlies());
    std::vector<TListedMove> listed;
    // A file refused as a game lists nothing: its words are no moves.
    const std::size_t written = state_.Document.Refused && state_.Document.Line.Coords.isEmpty() ? 0 : state_.Document.GameMoves.Moves.size();
    for (std::size_t i = 0; i < written; ++i)
        listed.push_back(i < analysed && i < state_.Result.Moves.size()
                             ? TListedMove{MoveNotation(*state_.Result.Moves[i]), MarkedQuality(*state_.Result.Moves[i]),
                                           MarkedMissed(*state_.Result.Moves[i])}
                             : TListedMove{state_.Document.GameMoves.Moves[i].San, 0});
    moveList_->ShowMoves(listed, state_.Document.Start.MoveNumber, state_.Document.Start.SideToMove == 1);
    moveList_->SetSelected(ply_);
}

void TReviewWindow::ShowProgress(int index, int total)
{
    progress_->setVisible(index >= 0);
    if (index < 0)
        progress_->setFormat(QString::fromLatin1(kProgressFormat));
    progress_->setRange(0, std::max(total, 1));
    progress_->setValue(index + 1);
}

