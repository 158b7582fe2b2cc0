/*
 * Shows engine lines for one position, first the stored ones and then the live engine's. Follow
 * records what to think on and what is stored, and SetThinking starts or stops the engine from
 * that record. The engine's answers come back through the Found callback and replace the text. The
 * button's checked state is the only record of whether thinking is switched on.
 */
#include "engine_panel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

TEnginePanel::TEnginePanel(QWidget* parent)
    : QWidget(parent), toggle_(new QToolButton(this)), status_(new QLabel(this)), lines_(new QLabel(this)), live_(this)
{
    setObjectName(QStringLiteral("EnginePanel"));
    toggle_->setObjectName(QStringLiteral("LiveEngineButton"));
    toggle_->setText(QCoreApplication::translate("EnginePanel", "Движок"));
    toggle_->setToolTip(QCoreApplication::translate("EnginePanel", "Движок думает о показанной позиции, всё глубже (L)"));
    toggle_->setCheckable(true);
    status_->setObjectName(QStringLiteral("EngineStatus"));
    lines_->setObjectName(QStringLiteral("EngineLines"));
    lines_->setTextFormat(Qt::PlainText);
    lines_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The lines are cut at the panel's edge rather than widening the window.
    lines_->setMinimumWidth(1);
    lines_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* top = new QHBoxLayout;
    top->addWidget(toggle_);
    top->addWidget(status_, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    column->addLayout(top);
    column->addWidget(lines_);
    connect(toggle_, &QToolButton::toggled, this, &TEnginePanel::SetThinking);
    // Each report replaces the whole text, the stored lines included.
    live_.Found = [this](const QStringList& lines, bool thinking) {
        ShowLines(lines, thinking ? QCoreApplication::translate("EnginePanel", "движок думает…")
                                  : QCoreApplication::translate("EnginePanel", "движок закончил"));
    };
    ShowLines({}, QString());
}

void TEnginePanel::Follow(const TGameState& state, const TShownLine& line, const TEngineConfig& engine)
{
    const std::optional<TLinePosition> position = LinePositionOf(state, line);
    // Without a position nothing is left to think on, so the engine is stopped below even with the
    // button down.
    shown_.reset();
    if (position)
        shown_ = TLiveAsk{engine, EngineSettingsOf(state), *position, state.Settings.DecimalSeparator};
    stored_ = StoredLinesText(state, line);
    // Applies the unchanged switch to the new position.
    SetThinking(toggle_->isChecked());
}

void TEnginePanel::Hold(const QString& why)
{
    // The button keeps its state, so the next Follow resumes thinking if it was on.
    shown_.reset();
    stored_.clear();
    live_.Think(std::nullopt);
    ShowLines({}, why);
}

bool TEnginePanel::Thinking() const
{
    return toggle_->isChecked();
}

void TEnginePanel::SetThinking(bool on)
{
    if (toggle_->isChecked() != on) {
        // setChecked emits toggled, which calls this method again with the states now equal; that
        // inner call does the work, and returning here keeps it from being done twice.
        toggle_->setChecked(on);  // toggled comes back here
        return;
    }
    live_.Think(on ? shown_ : std::nullopt);
    // The stored lines stay readable until the engine's first report.
    if (on && shown_)
        ShowLines(stored_, QCoreApplication::translate("EnginePanel", "движок думает…"));
    else
        ShowLines(stored_, stored_.isEmpty() ? QCoreApplication::translate("EnginePanel", "нет линий: L — движок подумает здесь")
                                             : QCoreApplication::translate("EnginePanel", "из анализа"));
}

void TEnginePanel::ShowLines(const QStringList& lines, const QString& status)
{
    status_->setText(status);
    QStringList shown = lines;
    // Padded with blank lines so that the label keeps its height when fewer lines are known.
    while (shown.size() < kShownEngineLines)
        shown << QString();
    lines_->setText(shown.join(QLatin1Char('\n')));
}
