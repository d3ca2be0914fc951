#include "SinglePaymentRule.h"

#include "SinglePayment.h"

#include "widgets/Messages.h"
#include "widgets/NumberField.h"

#include <QSignalBlocker>

bool RefuseSecondPayment(QWidget* window, NumberField* changed, const NumberField* other, double value)
{
    if (!IsSecondPayment(value, other->value()))
        return false;
    Messages::Show(window, QMessageBox::Critical, QString::fromLatin1(SinglePaymentTitle),
                   QString::fromLatin1(SinglePaymentText));
    {
        const QSignalBlocker quiet(changed);  // the slot keeps what it had
        changed->setValue(0);
    }
    changed->setFocus();
    return true;
}
