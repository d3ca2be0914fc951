// SPDX-License-Identifier: GPL-3.0-or-later
#include "SinglePaymentRule.h"

#include "SinglePayment.h"

#include "widgets/Messages.h"
#include "widgets/NumberField.h"

#include <QPointer>
#include <QSignalBlocker>

bool RefuseSecondPayment(QWidget* window, NumberField* changed, const NumberField* other, double value)
{
    if (!IsSecondPayment(value, other->value()))
        return false;
    {
        const QSignalBlocker quiet(changed);  // the slot keeps what it had
        changed->setValue(0);
    }
    // The change is taken as the field is left: the message waits until the focus has moved.
    const QPointer<NumberField> field(changed);
    QMetaObject::invokeMethod(
        window,
        [window, field] {
            Messages::Show(window, QMessageBox::Critical, QString::fromLatin1(SinglePaymentTitle), QString::fromLatin1(SinglePaymentText));
            if (field)
                field->setFocus();
        },
        Qt::QueuedConnection);
    return true;
}
