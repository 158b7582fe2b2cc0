/*
 * Builds a form from a copy of the application settings and reads the edited values back through
 * Settings. An engine path is checked in the background: Probe starts the check, Probed takes its
 * answer, and AcceptProbed closes the dialog or shows the error. OK therefore may not close the
 * dialog at once; acceptWhenProbed_ remembers that it was pressed while the answer is awaited.
 * probed_ has three states: empty while no answer is known, otherwise holding either the engine's
 * name or a failure.
 */
#include "settings_dialog.h"

#include "store/review_db.h"

#include <QCheckBox>

#include "engine/engine_link.h"
#include "engine/engine_probe.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoreApplication>

namespace {

// The values are the row numbers of the budget box, so their order must match the order in which
// AddSearchRows adds its items.
enum TBudget { ByWindowTime, ByTime, ByNodes };

}  // namespace

TSettingsDialog::TSettingsDialog(const TAppSettings& settings, QWidget* parent) : QDialog(parent), settings_(settings)
{
    setObjectName(QStringLiteral("SettingsDialog"));
    setWindowTitle(QCoreApplication::translate("SettingsDialog", "Настройки"));
    // Kept as a callable, which the browse button looks up at each click; an empty result means
    // that the choice was cancelled and leaves the path alone.
    ChooseEngine = [this] {
        return QFileDialog::getOpenFileName(this, QCoreApplication::translate("SettingsDialog", "Шахматный движок UCI"),
                                            engine_->text().isEmpty() ? QStringLiteral("/usr/games") : engine_->text());
    };
    ShowBox = [this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); };

    auto* form = new QFormLayout(this);
    AddEngineRows(*form, settings);
    AddSearchRows(*form, settings);
    language_ = new QComboBox(this);
    language_->setObjectName(QStringLiteral("Language"));
    // The languages name themselves: a player who cannot read the current one still finds his own.
    language_->addItem(tr("как в системе"), QString());
    language_->addItem(QCoreApplication::translate("SettingsDialog", "Русский"), QStringLiteral("ru"));
    language_->addItem(QStringLiteral("English"), QStringLiteral("en"));
    // findData gives -1 for a language that is not listed, and max turns that into row 0, the
    // system's language.
    language_->setCurrentIndex(std::max(0, language_->findData(settings.Language)));
    language_->setToolTip(tr("Язык окна, сообщений и комментариев; меняется при следующем запуске"));
    form->addRow(tr("Язык:"), language_);
    // Where completed reviews are kept, or nowhere.
    db_ = new QLineEdit(settings.DbPath, this);
    db_->setObjectName(QStringLiteral("DbPath"));
    // Shows where the database goes while the field is empty; the field's own text stays empty,
    // and Settings returns it so.
    db_->setPlaceholderText(DefaultDbPath());
    noDb_ = new QCheckBox(QCoreApplication::translate("SettingsDialog", "не сохранять"), this);
    noDb_->setObjectName(QStringLiteral("NoDb"));
    noDb_->setChecked(settings.NoDb);
    auto* dbRow = new QHBoxLayout;
    dbRow->addWidget(db_, 1);
    dbRow->addWidget(noDb_);
    form->addRow(QCoreApplication::translate("SettingsDialog", "База анализов:"), dbRow);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Kept so that accept can disable the button during a check and AcceptProbed can enable it
    // again.
    ok_ = buttons->button(QDialogButtonBox::Ok);
    form->addRow(buttons);
    // Leads to this class's accept, which checks the engine before the dialog may close.
    connect(buttons, &QDialogButtonBox::accepted, this, &TSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TSettingsDialog::reject);
}

// The engine's path with its name under it, its threads and hash, and how many engines run at once.
void TSettingsDialog::AddEngineRows(QFormLayout& form, const TAppSettings& settings)
{
    engine_ = new QLineEdit(settings.EnginePath, this);
    engine_->setObjectName(QStringLiteral("EnginePath"));
    engine_->setPlaceholderText(QCoreApplication::translate("SettingsDialog", "найти Stockfish как обычно"));
    auto* browse = new QPushButton(QCoreApplication::translate("SettingsDialog", "Обзор..."), this);
    browse->setObjectName(QStringLiteral("EngineBrowse"));
    auto* engineRow = new QHBoxLayout;
    engineRow->addWidget(engine_, 1);
    engineRow->addWidget(browse);
    form.addRow(QCoreApplication::translate("SettingsDialog", "Движок:"), engineRow);
    engineName_ = new QLabel(this);
    engineName_->setObjectName(QStringLiteral("EngineName"));
    form.addRow(QString(), engineName_);

    threads_ = new QSpinBox(this);
    threads_->setObjectName(QStringLiteral("Threads"));
    // Zero, the minimum, is displayed as the special text and means that the engine's own setting
    // stands. The hash and jobs boxes below use their zero in the same way.
    threads_->setRange(0, 1024);
    threads_->setSpecialValueText(QCoreApplication::translate("SettingsDialog", "как у движка"));
    threads_->setValue(settings.Threads);
    form.addRow(QCoreApplication::translate("SettingsDialog", "Потоки движка:"), threads_);
    hash_ = new QSpinBox(this);
    hash_->setObjectName(QStringLiteral("Hash"));
    // The upper bound is 1048576 MB, which is 1 TB.
    hash_->setRange(0, 1 << 20);
    hash_->setSuffix(QCoreApplication::translate("SettingsDialog", " МБ"));
    hash_->setSpecialValueText(QCoreApplication::translate("SettingsDialog", "как у движка"));
    hash_->setValue(settings.HashMb);
    form.addRow(QCoreApplication::translate("SettingsDialog", "Хеш-таблица:"), hash_);
    jobs_ = new QSpinBox(this);
    jobs_->setObjectName(QStringLiteral("Jobs"));
    jobs_->setRange(0, 256);
    jobs_->setSpecialValueText(QCoreApplication::translate("SettingsDialog", "по числу ядер"));
    jobs_->setValue(settings.Jobs);
    jobs_->setToolTip(QCoreApplication::translate("SettingsDialog", "Сколько движков анализируют разные полуходы одновременно"));
    form.addRow(QCoreApplication::translate("SettingsDialog", "Движков одновременно:"), jobs_);
    // A path typed anew has not been checked: the old answer goes.
    connect(engine_, &QLineEdit::textEdited, this, [this] { engineName_->clear(); });
    connect(browse, &QPushButton::clicked, this, [this] {
        if (const QString path = ChooseEngine(); !path.isEmpty()) {
            // setText does not emit textEdited, so the handler that clears the name stays quiet
            // here; Probe then puts its own text in the label.
            engine_->setText(path);
            Probe(path);
        }
    });
}

// How each half-move is searched and with what budget.
void TSettingsDialog::AddSearchRows(QFormLayout& form, const TAppSettings& settings)
{

    search_ = new QComboBox(this);
    search_->setObjectName(QStringLiteral("Search"));
    search_->addItems({QCoreApplication::translate("SettingsDialog", "все ходы, затем позиция после хода глубже"),
                       QCoreApplication::translate("SettingsDialog", "все ходы за всё время")});
    search_->setToolTip(QCoreApplication::translate("SettingsDialog", "Все ходы позиции занимают 30% времени; остальное время движок глубоко "
                                       "считает одну линию позиции после сыгранного хода. Ход оценивается "
                                       "сравнением двух глубоких оценок: лучшего хода и позиции после сыгранного"));
    search_->setCurrentIndex(settings.BroadSearch ? 1 : 0);
    form.addRow(QCoreApplication::translate("SettingsDialog", "Поиск:"), search_);

    budget_ = new QComboBox(this);
    budget_->setObjectName(QStringLiteral("Budget"));
    budget_->addItems({QCoreApplication::translate("SettingsDialog", "время из списка окна"), QCoreApplication::translate("SettingsDialog", "своё время, мс"),
                       QCoreApplication::translate("SettingsDialog", "узлы на полуход")});
    budgetValue_ = new QSpinBox(this);
    budgetValue_->setObjectName(QStringLiteral("BudgetValue"));
    // The largest value still fits a 32-bit int, which is what a spin box holds.
    budgetValue_->setRange(1, 2000000000);
    auto* budgetRow = new QHBoxLayout;
    budgetRow->addWidget(budget_);
    budgetRow->addWidget(budgetValue_, 1);
    form.addRow(QCoreApplication::translate("SettingsDialog", "На полуход:"), budgetRow);
    // Nodes win over time when both are set: Nodes 500000 with SearchMs 3000 selects ByNodes and
    // shows 500000. With neither set, the box shows 5000 but is disabled.
    const TBudget budget = settings.Nodes > 0 ? ByNodes : settings.SearchMs > 0 ? ByTime : ByWindowTime;
    budget_->setCurrentIndex(budget);
    budgetValue_->setValue(budget == ByNodes ? int(settings.Nodes) : budget == ByTime ? settings.SearchMs : 5000);
    budgetValue_->setEnabled(budget != ByWindowTime);
    // Connected after the initial values are set, so filling the form does not trigger the
    // adjustment below.
    connect(budget_, &QComboBox::currentIndexChanged, this, [this](int index) {
        budgetValue_->setEnabled(index != ByWindowTime);
        // The same number box serves milliseconds and nodes. On a switch to nodes, 500 is raised
        // to 100000, while 5000 is kept.
        if (index == ByNodes && budgetValue_->value() < 1000)
            budgetValue_->setValue(100000);
    });
}

TAppSettings TSettingsDialog::Settings() const
{
    // Starts from the settings given at construction, so fields that the form does not show pass
    // through unchanged.
    TAppSettings a = settings_;
    a.EnginePath = engine_->text().trimmed();
    a.Threads = threads_->value();
    a.HashMb = hash_->value();
    a.Jobs = jobs_->value();
    a.BroadSearch = search_->currentIndex() == 1;
    // At most one of SearchMs and Nodes is non-zero; both are 0 when the window's time applies.
    // The constructor's choice of budget reads them back by the same rule.
    a.SearchMs = budget_->currentIndex() == ByTime ? budgetValue_->value() : 0;
    a.Nodes = budget_->currentIndex() == ByNodes ? budgetValue_->value() : 0;
    a.Language = language_->currentData().toString();
    a.DbPath = db_->text().trimmed();
    a.NoDb = noDb_->isChecked();
    return a;
}

void TSettingsDialog::accept()
{
    const QString path = engine_->text().trimmed();
    // An empty path leaves the engine to be found in the usual way, so there is nothing to check.
    if (path.isEmpty()) {
        QDialog::accept();
        return;
    }
    Probe(path);
    acceptWhenProbed_ = true;
    // Tests whether an answer exists, not whether it is good. Probe returns early for a path
    // already checked, so its answer, even a failure, is used at once.
    if (probed_)
        AcceptProbed();
    else
        ok_->setEnabled(false);  // until the engine has answered
}

void TSettingsDialog::Probe(const QString& path)
{
    // One choice is probed once: the browse button and OK ask about the same file.
    if (path == probedPath_)
        return;
    probedPath_ = path;
    // The former path's answer must go, or accept would take it for this one's.
    probed_.reset();
    engineName_->setText(QCoreApplication::translate("SettingsDialog", "проверяется…"));
    // An earlier probe still under way is left to end by itself; its answer is dropped.
    probing_ = new QFutureWatcher<TResult<QString>>(this);
    // Connected before setFuture so that a quick finish is not missed. The watcher is captured by
    // value because probing_ may point at a later one by the time this one ends.
    connect(probing_, &QFutureWatcherBase::finished, this, [this, watcher = probing_] { Probed(watcher); });
    // Runs in a pool thread, which keeps the dialog responsive; the finished signal arrives in the
    // dialog's own thread.
    probing_->setFuture(QtConcurrent::run(ProbeEngine, path));
}

void TSettingsDialog::Probed(QFutureWatcher<TResult<QString>>* watcher)
{
    // Deletion is deferred because this runs inside the watcher's own signal, and its result is
    // still read below.
    watcher->deleteLater();
    if (watcher != probing_)
        return;
    probing_ = nullptr;
    probed_ = watcher->result();
    // A file that cannot be run is said to be that, not to be no UCI engine.
    engineName_->setText(*probed_                    ? probed_->Value()
                         : !CheckProgram(probedPath_) ? QCoreApplication::translate("SettingsDialog", "файл не найден или не запускается")
                                                      : QCoreApplication::translate("SettingsDialog", "не движок UCI"));
    // OK was pressed meanwhile: the answer decides, unless the path has been changed since.
    if (acceptWhenProbed_ && engine_->text().trimmed() == probedPath_)
        AcceptProbed();
    else if (acceptWhenProbed_)
        accept();
}

// Needs an answer in probed_. On a failure the dialog stays open with OK enabled, so another path
// can be tried.
void TSettingsDialog::AcceptProbed()
{
    acceptWhenProbed_ = false;
    ok_->setEnabled(true);
    if (!*probed_) {
        ShowBox(probed_->Error());
        return;
    }
    // The base method is named on purpose: this class's accept would find the answer ready and
    // come straight back here, without end.
    QDialog::accept();
}
