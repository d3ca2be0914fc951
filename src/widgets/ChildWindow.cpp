// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChildWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

namespace {

class ActivationWatcher : public QObject {
public:
    ActivationWatcher(QWidget* window, std::function<void()> activated) : QObject(window), window_(window), activated_(std::move(activated))
    {
        window->installEventFilter(this);
        watchFrame();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_) {
            if (event->type() == QEvent::ParentChange)
                watchFrame();
            else if (event->type() == QEvent::WindowActivate && window_->isWindow())
                activated_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void watchFrame()
    {
        auto* frame = qobject_cast<QMdiSubWindow*>(window_->parentWidget());
        if (!frame || frame == frame_)
            return;
        frame_ = frame;
        connect(frame, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates before, Qt::WindowStates now) {
            if ((now & Qt::WindowActive) && !(before & Qt::WindowActive))
                activated_();
        });
    }

    QWidget* window_;
    std::function<void()> activated_;
    QPointer<QMdiSubWindow> frame_;
};

// Sits on the window inside a frame. A close the window did not get from its frame is handed
// to the window first (its own closing runs) and, when the window agrees, the frame closes too.
class FrameCloser : public QObject {
public:
    explicit FrameCloser(QMdiSubWindow* frame) : QObject(frame), frame_(frame), window_(frame->widget())
    {
        window_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_ || event->type() != QEvent::Close || delivering_)
            return QObject::eventFilter(watched, event);
        delivering_ = true;
        QCoreApplication::sendEvent(window_, event);
        delivering_ = false;
        // The frame asks its window first; the window is closing already, so it is not asked twice.
        if (event->isAccepted() && frame_ && !frame_->isHidden())
            frame_->close();
        return true;
    }

private:
    QPointer<QMdiSubWindow> frame_;
    QPointer<QWidget> window_;
    bool delivering_ = false;
};

}  // namespace

void CloseFrameWithWindow(QMdiSubWindow* frame)
{
    if (frame->widget())
        new FrameCloser(frame);
}

void SetFixedBorder(QWidget* window, bool minimiseButton)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimiseButton)
        flags |= Qt::WindowMinimizeButtonHint;
    window->setWindowFlags(flags);
}

void OnActivated(QWidget* window, std::function<void()> activated)
{
    new ActivationWatcher(window, std::move(activated));
}
