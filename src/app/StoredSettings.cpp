/*
 * Carries the options between the SettingsStore and the controls that hold them. The constructor
 * turns the bindings into one table, settings_, whose entries pair a key with a closure that
 * applies a stored text and one that gives the text to store; load, save and clear each walk that
 * table in the same order. The closures refer to the controls, the program state and in places
 * this object itself, so the controls and the state must outlive it and it must stay where it was
 * built.
 */
#include "app/StoredSettings.h"

#include "app/MainWindow.h"
#include "app/OptionBindings.h"
#include "app/ScreenLayouts.h"
#include "app/SettingsStore.h"
#include "browser/Browser.h"
#include "prefs/PreferencesWindow.h"
#include "state/ProgramState.h"
#include "ui/FileListView.h"
#include "ui/Twips.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace pelkora {
namespace {

// Text that is empty, no whole decimal number or beyond int's range gives nothing, which callers
// treat as a value that cannot be applied.
std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Stored states are "0" unchecked, "1" checked and "2" greyed.
constexpr std::array<Qt::CheckState, 3> kStoredStates{Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};

// A stored state goes into each box in turn, the main window's first; each
// change runs the box's handler as a click would.
bool applyCheckState(const QString &text, QCheckBox *main, QCheckBox *preferences)
{
    // Checked before either box is touched, so a bad text such as "3" leaves both as they were.
    const std::optional<int> state = wholeNumber(text);
    if (!state || *state < 0 || *state >= int(kStoredStates.size()))
        return false;
    // A null pointer stands for a window that has no such box.
    for (QCheckBox *box : {main, preferences}) {
        if (box)
            box->setCheckState(kStoredStates[size_t(*state)]);
    }
    return true;
}

QString checkStateText(const QCheckBox *box)
{
    // The place in the table is the stored digit, not the enum's own value: Qt::Checked is 2 in Qt
    // but is stored as "1". The table holds all three states, so the search always finds one.
    const auto it = std::find(kStoredStates.begin(), kStoredStates.end(), box->checkState());
    return QString::number(it - kStoredStates.begin());
}

// The shortest decimal text that reads back as the same number, with its
// fraction if it has one (123456.7, 1170), never in exponent form.
QString positionText(float position)
{
    // Room for any finite float in fixed form: the largest has 39 digits before the point, and the
    // smallest need about 45 places after it.
    char text[64];
    const std::to_chars_result end = std::to_chars(std::begin(text), std::end(text), position, std::chars_format::fixed);
    return QString::fromLatin1(text, end.ptr - text);
}

// A decimal number, spaces around it and a plus sign allowed, read exactly
// as the nearest single-precision number, so that what positionText wrote
// comes back equal.
std::optional<float> positionNumber(const QString &text)
{
    QByteArray number = text.trimmed().toLatin1();
    // from_chars takes a minus but no plus, so one plus is removed first. In "+-5" it stays, and
    // the text is refused instead of being read as -5.
    if (number.startsWith('+') && !number.startsWith("+-"))
        number.remove(0, 1);
    float value = 0;
    const char *end = number.constData() + number.size();
    const std::from_chars_result read = std::from_chars(number.constData(), end, value);
    // The whole text must be used up, so "12abc" fails, and the finite check turns away "inf" and
    // "nan", which from_chars would accept.
    if (read.ec != std::errc() || read.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool applyOption(const QString &text, std::span<QRadioButton *const> group)
{
    // The negative test comes before the cast to size_t, which would turn -1 into a huge index.
    // For a group of two, "2" is refused.
    const std::optional<int> index = wholeNumber(text);
    if (!index || *index < 0 || size_t(*index) >= group.size())
        return false;
    group[size_t(*index)]->setChecked(true);
    return true;
}

// Groups of two store "0" for their first option, "1" otherwise; groups of
// three "0", "1", else "2".
QString optionText(std::span<QRadioButton *const> group)
{
    // The last button is never asked: its index is the answer whenever no earlier one is checked,
    // even if none is. The group must not be empty, or size() - 1 would wrap; addOption passes
    // only groups with buttons.
    for (size_t i = 0; i + 1 < group.size(); ++i) {
        if (group[i]->isChecked())
            return QString::number(i);
    }
    return QString::number(group.size() - 1);
}

} // namespace

StoredSettings::StoredSettings(SettingsControls controls, ProgramState &state) : controls_(controls), state_(state)
{
    for (const BoundOption &option : controls_.options.all()) {
        // Three keys need more than one control's state and get their own functions; the window
        // place adds three entries at this point of the order. A binding with an empty key gets no
        // entry, so it is neither loaded nor saved.
        const OptionBinding &binding = option.binding;
        if (binding.key == QLatin1String(OptionBindings::kScreenSize))
            addScreenSize();
        else if (binding.key == QLatin1String(OptionBindings::kFileTypes))
            addFileTypes(binding);
        else if (binding.key == QLatin1String(OptionBindings::kWindowPlace))
            addWindowPlace();
        else if (!binding.key.isEmpty())
            addOption(binding);
    }
}

void StoredSettings::addOption(const OptionBinding &b)
{
    // The kinds are tried in turn: boxes, then a group, then a text. A binding with neither box
    // nor group must have its text control, which is used without a null check.
    if (b.main || b.preferences) {
        // The main window's box, where there is one, holds the stored state.
        QCheckBox *read = b.main ? b.main : b.preferences;
        settings_.push_back({b.key, [b](const QString &text) { return applyCheckState(text, b.main, b.preferences); },
                             [read] { return std::optional<QString>(checkStateText(read)); }});
    } else if (!b.group.empty()) {
        settings_.push_back({b.key, [b](const QString &text) { return applyOption(text, b.group); },
                             [b] { return std::optional<QString>(optionText(b.group)); }});
    } else {
        // Any text is accepted here, so such an option never stops load.
        settings_.push_back({b.key,
                             [b](const QString &text) {
                                 b.text->setText(text);
                                 return true;
                             },
                             [b] { return std::optional<QString>(b.text->text()); }});
    }
}

void StoredSettings::addScreenSize()
{
    MainWindow &m = controls_.main;
    settings_.push_back({QLatin1String(OptionBindings::kScreenSize),
                         [this](const QString &text) {
                             // Only the exact letters count; anything else changes nothing.
                             if (text == QLatin1String("F"))
                                 controls_.layouts.fullScreen();
                             else if (text == QLatin1String("H"))
                                 controls_.layouts.halfScreen();
                             else if (text == QLatin1String("Q"))
                                 controls_.layouts.quarterScreen();
                             // True even for an unknown letter, so that load goes on with the
                             // settings after this one.
                             return true;
                         },
                         [&m]() -> std::optional<QString> {
                             if (m.mnuFull->isChecked())
                                 return QStringLiteral("F");
                             if (m.mnuHalf->isChecked())
                                 return QStringLiteral("H");
                             if (m.mnuQuarter->isChecked())
                                 return QStringLiteral("Q");
                             // With no layout marked nothing is written, and a letter stored
                             // earlier stays in the store.
                             return std::nullopt;
                         }});
}

void StoredSettings::addFileTypes(const OptionBinding &binding)
{
    ProgramState &state = state_;
    Browser &browser = controls_.browser;
    QLineEdit *text = binding.text;
    // state and browser are references, so capturing them by reference reaches the objects
    // themselves and outlasts this function. text is a local pointer and has to be copied.
    settings_.push_back({binding.key,
                         [&, text](const QString &value) {
                             // A stored pattern means the user chose to keep it. The
                             // Preferences copy of the choice stays as it is: only
                             // the File Types dialog's OK writes it.
                             state.saveFileTypes = true;
                             text->setText(value);
                             // The active list is asked for at each call, not kept, so the pattern
                             // goes to whichever list is active then; saving reads it back from
                             // there, not from the text box.
                             browser.activeFileList()->setPatternText(value);
                             return true;
                         },
                         [&]() -> std::optional<QString> {
                             if (!state.saveFileTypes)
                                 return std::nullopt;
                             return browser.activeFileList()->patterns().text();
                         }});
}

void StoredSettings::addWindowPlace()
{
    MainWindow &m = controls_.main;
    ProgramState &state = state_;
    settings_.push_back({QLatin1String(OptionBindings::kWindowPlace),
                         [&](const QString &text) {
                             const std::optional<float> read = positionNumber(text);
                             if (!read)
                                 return false;
                             const float left = *read;
                             // Kept for the next save too, in case the window never shows normal.
                             state.lastLeft = left;
                             // Without the clamp a float such as 1e30 would not fit the int; 1e8
                             // does. lastLeft keeps the number as read, so the next save writes it
                             // unclamped. The top is left alone, as it has its own entry.
                             m.move(twipsToPixels(int(std::lround(std::clamp(left, -1e8f, 1e8f)))), m.y());
                             return true;
                         },
                         [&] { return std::optional<QString>(positionText(state.lastLeft)); }});
    settings_.push_back({QStringLiteral("Position Top"),
                         [&](const QString &text) {
                             const std::optional<int> top = wholeNumber(text);
                             // lastTop is a 16-bit number, so "40000" is refused rather than
                             // wrapped to a negative top.
                             if (!top || *top < std::numeric_limits<qint16>::min() || *top > std::numeric_limits<qint16>::max())
                                 return false;
                             state.lastTop = qint16(*top);
                             m.move(m.x(), twipsToPixels(*top));
                             return true;
                         },
                         [&] { return std::optional<QString>(QString::number(state.lastTop)); }});
    settings_.push_back({QStringLiteral("Start Minimised"),
                         [this](const QString &text) {
                             // Only remembered, for startMinimised() to report; the window is not
                             // minimised here. Anything but "Y" counts as no.
                             startMinimised_ = text == QLatin1String("Y");
                             return true;
                         },
                         [&m] { return std::optional<QString>(m.isMinimized() ? QStringLiteral("Y") : QStringLiteral("N")); }});
}

std::optional<QString> StoredSettings::load(const SettingsStore &store)
{
    for (const Setting &setting : settings_) {
        // With the absent mark as the default, one comparison covers both a missing key and a
        // stored single space.
        const QString text = store.get(setting.key, QLatin1String(kAbsent));
        if (text == QLatin1String(kAbsent))
            continue;
        if (!setting.apply(text))
            return setting.key;
    }
    return std::nullopt;
}

void StoredSettings::save(SettingsStore &store) const
{
    for (const Setting &setting : settings_) {
        // A setting without a value is skipped, not removed, so the store keeps what it had under
        // that key. The file itself changes only at the store's commit().
        if (const std::optional<QString> value = setting.value())
            store.save(setting.key, *value);
    }
}

bool StoredSettings::clear(SettingsStore &store) const
{
    bool any = false;
    // Walking the same table also removes "Position Top" and "Start Minimised", which
    // addWindowPlace names itself.
    for (const Setting &setting : settings_) {
        if (store.get(setting.key, QLatin1String(kAbsent)) != QLatin1String(kAbsent)) {
            store.remove(setting.key);
            any = true;
        }
    }
    return any;
}

} // namespace pelkora
