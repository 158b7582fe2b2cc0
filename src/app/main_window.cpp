#include "main_window.h"

#include "board_widget.h"
#include "game_chooser.h"
#include "tree_mirror.h"

#include "annotations/annotation_rules.h"
#include "chess/board.h"
#include "chess/board_view.h"
#include "review/analysis_run.h"
#include "review/game_file.h"
#include "review/navigation.h"
#include "review/pgn_export.h"
#include "review/saved_review.h"
#include "util/file_write.h"
#include "util/number_format.h"
#include "util/text_decode.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

namespace {

template <typename W>
W* Place(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    W* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(left, top, width, height);
    return w;
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, QRect geometry, Qt::Alignment align)
{
    QLabel* label = Place<QLabel>(parent, name, geometry.x(), geometry.y(), geometry.width(), geometry.height());
    label->setText(text);
    label->setAlignment(align);
    return label;
}

// Widens the blanks of the file-letter caption so that its letters stand
// under the board's columns (27 pixels apart) in whatever font is in use.
void AlignFileLetters(QLabel& label)
{
    const QString text = label.text();
    const QFontMetricsF metrics(label.font());
    const qreal letters = metrics.horizontalAdvance(text.trimmed().remove(QLatin1Char(' ')));
    const qreal first = metrics.horizontalAdvance(text.front()), last = metrics.horizontalAdvance(text.back());
    const qreal blanks = text.count(QLatin1Char(' '));
    const qreal wanted = 7 * 27 + first / 2 + last / 2;  // from the left edge of a to the right edge of h
    QFont font = label.font();
    font.setWordSpacing((wanted - letters) / blanks - metrics.horizontalAdvance(QLatin1Char(' ')));
    label.setFont(font);
}

}  // namespace

TForm2::TForm2(TEngineConfig engine, QWidget* parent)
    : QWidget(parent), link_(std::move(engine), [this](const QString& m) { ShowMessage(m); })
{
    setObjectName(QStringLiteral("Form2"));
    ChooseFile = [this] {
        return QFileDialog::getOpenFileName(
            this, QString(), QString(),
            QStringLiteral("Партии и анализы (*.pgn *.ladyevid);;Партии PGN (*.pgn);;Анализы (*.ladyevid);;Все файлы (*)"));
    };
    ChooseSaveFile = [this](const QString& title, const QString& filter, const QString& suggested) {
        return QFileDialog::getSaveFileName(this, title, suggested, filter);
    };
    ShowBox = [this](const QString& text) { QMessageBox::information(this, windowTitle(), text); };
    Ask = [this](const QString& question, QMessageBox::StandardButtons buttons) {
        return QMessageBox::question(this, windowTitle(), question, buttons);
    };
    ChooseGameOf = [this](const std::vector<TGameEntry>& games, int current) { return ChooseGame(games, current, this); };
    BuildControls();
    state_.DecimalSeparator = LocaleDecimalSeparator();
    // The window stays usable while the engine thinks.
    link_.SetIdle([] { QCoreApplication::processEvents(); });

    const TResult<TAnnotations> rules = LoadAnnotations(AnnotationSearchPaths(link_.Config().WorkingFolder));
    if (rules)
        state_.Annotations = rules.Value();
    else
        QMetaObject::invokeMethod(this, [this, error = rules.Error()] { ShowMessage(error); }, Qt::QueuedConnection);
}

TForm2::~TForm2() = default;

void TForm2::BuildControls()
{
    setWindowTitle(QStringLiteral("Ладьевид v1.2"));
    setFixedSize(868, 600);
    QFont f = font();
    f.setPixelSize(13);
    setFont(f);

    edit1_ = Place<QLineEdit>(this, "Edit1", 8, 8, 170, 24);
    edit1_->setReadOnly(true);
    saveButton_ = Place<QPushButton>(this, "SaveButton", 182, 8, 80, 25);
    saveButton_->setText(QStringLiteral("Сохранить"));
    auto* saveMenu = new QMenu(saveButton_);
    saveMenu->addAction(QStringLiteral("Сохранить анализ..."), this, [this] { SaveReviewAs(); });
    saveMenu->addAction(QStringLiteral("Сохранить PGN..."), this, [this] { SavePgnAs(); });
    saveButton_->setMenu(saveMenu);
    saveButton_->setEnabled(false);
    button4_ = Place<QPushButton>(this, "Button4", 266, 8, 76, 25);
    button4_->setText(QStringLiteral("Партии..."));
    button4_->setToolTip(QStringLiteral("Выбрать другую партию этого файла"));
    button4_->setEnabled(false);
    button3_ = Place<QPushButton>(this, "Button3", 344, 8, 81, 25);
    button3_->setText(QStringLiteral("Открыть..."));
    button1_ = Place<QPushButton>(this, "Button1", 431, 8, 75, 25);
    button1_->setText(QStringLiteral("Анализ"));
    button2_ = Place<QPushButton>(this, "Button2", 512, 8, 75, 25);
    button2_->setText(QStringLiteral("Стоп!"));
    comboBoxTimer_ = Place<QComboBox>(this, "ComboBoxTimer", 593, 8, 145, 24);
    comboBoxTimer_->addItems({QStringLiteral("1 сек/ход"), QStringLiteral("2 сек/ход"), QStringLiteral("3 сек/ход")});
    comboBoxTimer_->setCurrentIndex(0);
    progress_ = Place<QProgressBar>(this, "ProgressBar1", 744, 8, 116, 24);
    progress_->setFormat(QStringLiteral("%v / %m"));
    progress_->setVisible(false);

    treeView1_ = Place<QTreeWidget>(this, "TreeView1", 431, 36, 429, 556);
    treeView1_->setHeaderHidden(true);
    treeView1_->setIndentation(22);
    treeView1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeView1_->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("Партия")}));
    treeView1_->installEventFilter(this);

    richEdit1_ = Place<TBoardWidget>(this, "RichEdit1", 97, 38, 238, 228);
    richEdit1_->SetLines(ShowBoard(TBoard{}));
    const int rankTops[] = {46, 74, 101, 128, 155, 182, 210, 237};
    for (int i = 0; i < 8; ++i)
        AddLabel(this, QByteArray("Label" + QByteArray::number(i + 2)).constData(), QString::number(8 - i),
                 QRect(84, rankTops[i], 9, 16), Qt::AlignLeft | Qt::AlignTop);
    QLabel* files = AddLabel(this, "Label10", QStringLiteral("a      b     c     d     e     f     g      h"),
                             QRect(97, 268, 238, 16), Qt::AlignCenter);
    AlignFileLetters(*files);
    label1_ = AddLabel(this, "Label1", QString(), QRect(56, 289, 313, 16), Qt::AlignCenter);
    label11_ = AddLabel(this, "Label11", QString(), QRect(8, 310, 417, 16), Qt::AlignCenter);
    memo1_ = Place<QPlainTextEdit>(this, "Memo1", 8, 336, 417, 256);
    memo1_->setReadOnly(true);
    memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    richEdit1_->setFocusPolicy(Qt::TabFocus);
    setTabOrder(memo1_, edit1_);
    setTabOrder(edit1_, button1_);
    setTabOrder(button1_, treeView1_);
    setTabOrder(treeView1_, button2_);
    setTabOrder(button2_, button3_);
    setTabOrder(button3_, richEdit1_);
    setTabOrder(richEdit1_, comboBoxTimer_);

    connect(button1_, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(button2_, &QPushButton::clicked, this, [this] { RequestStop(state_); });
    connect(button3_, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(button4_, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(comboBoxTimer_, &QComboBox::currentIndexChanged, this,
            [this](int index) { state_.SearchMs = (index + 1) * 1000; });
    connect(treeView1_, &QTreeWidget::itemClicked, this, [this] { TreeView1Click(); });
    connect(treeView1_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (TTreeNode* node = state_.Tree.ReachNode(ItemPath(item)); node != nullptr && node->Pending) {
            ExpandNode(*node);
            ShowTree(state_.Tree);
        }
    });
}

void TForm2::UpdateActions()
{
    const bool idle = !state_.Running;
    button3_->setEnabled(idle);
    button4_->setEnabled(idle && state_.Games.size() > 1);
    saveButton_->setEnabled(idle && !state_.Searches.empty());
}

QString TForm2::SuggestedPath(const QString& extension) const
{
    const QFileInfo game(state_.Path);
    const QString number = state_.Games.size() > 1 ? QStringLiteral("-%1").arg(state_.GameNumber) : QString();
    return game.dir().filePath(game.completeBaseName() + number + extension);
}

bool TForm2::SaveReviewAs()
{
    const QString path = ChooseSaveFile(QStringLiteral("Сохранить анализ"), QStringLiteral("Анализы (*.ladyevid)"),
                                        state_.GameFromReview ? state_.Path : SuggestedPath(QStringLiteral(".ladyevid")));
    if (path.isEmpty())
        return false;
    if (const TStatus saved = SaveReview(state_, path); !saved) {
        ShowMessage(saved.Error());
        return false;
    }
    state_.ReviewSaved = true;
    return true;
}

bool TForm2::SavePgnAs()
{
    const QString path = ChooseSaveFile(QStringLiteral("Сохранить PGN"), QStringLiteral("Партии PGN (*.pgn)"),
                                        SuggestedPath(QStringLiteral("-annotated.pgn")));
    if (path.isEmpty())
        return false;
    if (const TStatus saved = WriteFileAtomically(path, AnnotatedPgn(state_).toUtf8()); !saved) {
        ShowMessage(saved.Error());
        return false;
    }
    return true;
}

bool TForm2::KeepOrDropUnsaved()
{
    if (state_.ReviewSaved || state_.Searches.empty())
        return true;
    switch (Ask(QStringLiteral("Анализ партии не сохранён. Сохранить его?"),
                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel)) {
    case QMessageBox::Save: return SaveReviewAs();
    case QMessageBox::Discard: return true;
    default: return false;
    }
}

void TForm2::OpenPath(const QString& path)
{
    if (!KeepOrDropUnsaved())
        return;
    if (IsSavedReview(path)) {
        // A saved review is rebuilt at once from its searches, without the engine.
        if (OpenSavedReview(state_, *this, path))
            RunAnalysis(state_, *this, link_, TRunMode::Rebuild);
        UpdateActions();
        return;
    }
    int number = 1;
    if (const TResult<TTextLines> lines = ReadTextLines(path); lines) {
        const std::vector<TGameEntry> games = IndexGames(lines.Value());
        if (games.size() > 1) {
            number = ChooseGameOf(games, 1);
            if (number == 0)
                return;
        }
    }
    // A refused game has already been explained in a message box.
    static_cast<void>(OpenGame(state_, *this, path, number));
    UpdateActions();
}

void TForm2::Button4Click()
{
    if (state_.Analyzing || state_.Running || state_.Games.size() < 2)
        return;
    if (const int number = ChooseGameOf(state_.Games, state_.GameNumber); number != 0 && KeepOrDropUnsaved())
        static_cast<void>(OpenGame(state_, *this, state_.Path, number));
    UpdateActions();
}

void TForm2::Button3Click()
{
    if (state_.Analyzing || state_.Running)
        return;
    const QString path = ChooseFile();
    if (!path.isEmpty())
        OpenPath(path);
}

void TForm2::Button1Click()
{
    if (state_.Running)
        return;
    // A review stopped part way (or reopened so) may go on where it stopped.
    TRunMode mode = TRunMode::Fresh;
    const std::size_t kept = state_.Searches.size();
    if (kept > 0 && kept < state_.Moves.size()) {
        const QMessageBox::StandardButton answer =
            Ask(QStringLiteral("Анализ остановлен на ходе %1. Продолжить с него?\n«Нет» — начать анализ заново.")
                    .arg(HalfMoveName(*state_.Moves[kept])),
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel)
            return;
        if (answer == QMessageBox::Yes)
            mode = TRunMode::Continue;
    }
    if (mode == TRunMode::Fresh && !KeepOrDropUnsaved())
        return;
    RunAnalysis(state_, *this, link_, mode);
    if (closeRequested_)
        close();
}

void TForm2::TreeView1Click()
{
    if (const QTreeWidgetItem* item = treeView1_->currentItem())
        SelectNode(state_, *this, ItemPath(item));
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    // Every key released in the tree acts like a click on the selected node.
    if (watched == treeView1_ && event->type() == QEvent::KeyRelease)
        TreeView1Click();
    return QWidget::eventFilter(watched, event);
}

void TForm2::closeEvent(QCloseEvent* event)
{
    if (state_.Running) {
        // The run unwinds first; the window closes when it has returned.
        closeRequested_ = true;
        RequestStop(state_);
        link_.Abort();
        event->ignore();
        return;
    }
    // Closing would throw the review away: the user may keep it first.
    if (!closeRequested_ && !KeepOrDropUnsaved()) {
        event->ignore();
        return;
    }
    link_.Close();
    event->accept();
}

void TForm2::ShowMessage(const QString& text)
{
    if (!closeRequested_)
        ShowBox(text);
}

void TForm2::SetPath(const QString& path)
{
    edit1_->setText(path);
}

void TForm2::SetMemo(const QStringList& lines)
{
    memo1_->setPlainText(lines.join(QLatin1Char('\n')));
}

void TForm2::SetPlayersLine(const QString& text)
{
    label1_->setText(text);
}

void TForm2::SetEventLine(const QString& text)
{
    label11_->setText(text);
}

void TForm2::DrawBoard(const QStringList& lines)
{
    richEdit1_->SetLines(lines);
}

void TForm2::SetAnalyzeEnabled(bool enabled)
{
    button1_->setEnabled(enabled);
    UpdateActions();
}

void TForm2::ShowTree(const TResultTree& tree)
{
    MirrorTree(tree, *treeView1_, mirroredGeneration_);
}

void TForm2::ShowProgress(int index, int total)
{
    progress_->setVisible(index >= 0);
    progress_->setRange(0, std::max(total, 1));
    progress_->setValue(index + 1);
}

void TForm2::ProcessEvents()
{
    QCoreApplication::processEvents();
}
