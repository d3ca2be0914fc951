#include "SinglePaymentRule.h"

#include "widgets/Messages.h"
#include "widgets/NumberField.h"

#include <QSignalBlocker>

bool RefuseSecondPayment(QWidget* window, NumberField* changed, const NumberField* other, double value)
{
    if (!(value > 0 && other->value() > 0))
        return false;
    Messages::Show(window, QMessageBox::Critical, QStringLiteral("Single Payment"),
                   QStringLiteral("Only one amount for either Wear & Tear or Lease payments will be accepted"));
    {
        const QSignalBlocker quiet(changed);  // the slot keeps what it had
        changed->setValue(0);
    }
    changed->setFocus();
    return true;
}
