#pragma once

#include <QLineEdit>

// A dd/mm/yyyy date field holding a day serial, with a minimum and a maximum
// (the tax year unless the window says otherwise).
//
// valueChanged is signalled whenever the text reads as a whole date within the bounds.
// A whole date outside them is not taken: when the field is left or Enter is pressed the
// field goes back to its last date and signals outOfRange with the date typed, so the
// window can say why. An incomplete date just goes back to the last date.
class DateField : public QLineEdit {
    Q_OBJECT
public:
    explicit DateField(QWidget* parent = nullptr);

    int value() const { return value_; }
    void setValue(int serial);

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    void setMinimum(int serial) { minimum_ = serial; }
    void setMaximum(int serial) { maximum_ = serial; }

signals:
    void valueChanged(int serial);
    void outOfRange(int serial);
    void focusEntered();
    void focusLeft();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void takeTypedText(const QString& text);
    void commitTypedText();

    int value_;
    int minimum_;
    int maximum_;
    bool committing_ = false;
};
