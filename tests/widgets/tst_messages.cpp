// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Messages.h"
#include "widgets/WaitCursor.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// Checks which cursor shape is in force while a modal message box is up over an hourglass, by
// letting a repeating timer look at the box and accept it from inside the box's event loop.
class MessagesTest : public QObject {
    Q_OBJECT
private slots:
    // A message shown while the hourglass is up shows the arrow; the hourglass comes back after.
    void messageBoxGetsTheArrowOverTheHourglass()
    {
        const WaitCursor hourglass;
        // Starts as the wrong shape, so the check fails if the timer never saw a box.
        Qt::CursorShape shownOverBox = Qt::WaitCursor;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                answer.stop();
                shownOverBox = QGuiApplication::overrideCursor()->shape();
                box->accept();
            }
        });
        answer.start(10);
        Messages::Show(nullptr, QMessageBox::Information, Messages::ProgramTitle, QStringLiteral("Printed."));
        QCOMPARE(shownOverBox, Qt::ArrowCursor);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
};

QTEST_MAIN(MessagesTest)
#include "tst_messages.moc"
