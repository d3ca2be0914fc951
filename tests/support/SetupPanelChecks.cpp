// SPDX-License-Identifier: GPL-3.0-or-later
#include "SetupPanelChecks.h"

#include "TestSupport.h"
#include "stores/ProgramPaths.h"
#include "widgets/NumberField.h"

#include <QLabel>
#include <QTest>

namespace {

// Checks a window's Setup panel over a store with one faulty rate, first while the panel is open
// and then after saving. Both checks walk the caller's list of rates and find the fields by name;
// the first looks at the widgets, the second reads the store again. A failed check returns only
// from its own function, so the calling test runs on.
const NumberField* RateField(const QWidget& window, const QString& name)
{
    return window.findChild<NumberField*>(name);
}

}  // namespace

void VerifyFaultyRateMarked(const QWidget& window, const QWidget& panel, const QList<ShownRate>& rates, const QString& badField,
                            const QString& held, const QString& range, double shown)
{
    QVERIFY(panel.isVisible());
    for (const auto& [name, setting, value] : rates) {
        const NumberField* field = RateField(window, name);
        QVERIFY2(field, qPrintable(name));
        QCOMPARE(field->value(), name == badField ? shown : value);
        // The accessible description serves as the mark, so it must be empty on every field but
        // the faulty one.
        QCOMPARE(field->accessibleDescription().isEmpty(), name != badField);
    }
    const QString mark = RateField(window, badField)->accessibleDescription();
    QVERIFY2(mark.contains(held) && mark.contains(range), qPrintable(mark));
    const QLabel* note = nullptr;
    for (const QLabel* label : panel.findChildren<QLabel*>())
        if (label->isVisible() && label->text().contains(mark))
            note = label;
    QVERIFY2(note, "no note names the field's problem");
    QVERIFY(note->text().startsWith(RateField(window, badField)->accessibleName() + u':'));
    QCOMPARE(HiddenLabelProblem(panel, *note), QString());
}

void VerifyShownRatesSaved(const QWidget& window, const QList<ShownRate>& rates, const QString& badField, double shown)
{
    // A successful read already shows that no faulty rate is left in the store.
    const SettingsReadResult stored = SettingsStore(SettingsDbPath()).read();
    QVERIFY2(stored.ok(), qPrintable(stored.error));
    SetupRecord record = stored.record;
    for (const auto& [name, setting, value] : rates)
        QCOMPARE(SetupValue(record, setting), name == badField ? shown : value);
    QVERIFY(RateField(window, badField)->accessibleDescription().isEmpty());
}
