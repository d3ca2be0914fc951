/*
 * Waits until a window is placed in a QMdiSubWindow, then restyles that frame and reports
 * activations. An event filter on the window notices the change of parent and hands the new frame
 * to adoptFrame, which sets its flags and listens to its state changes. The callback runs only
 * when the frame goes from inactive to active.
 */
#include "ChildWindowFrame.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

class FrameWatcher : public QObject {
public:
    FrameWatcher(QWidget* window, std::function<void()> activated)
        : QObject(window), window_(window), activated_(std::move(activated))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::ParentChange)
            adoptFrame(qobject_cast<QMdiSubWindow*>(window_->parentWidget()));
        return QObject::eventFilter(watched, event);
    }

private:
    void adoptFrame(QMdiSubWindow* frame)
    {
        // The cast gives null when the new parent is not a sub-window, for instance when the
        // window is taken out of its frame.
        if (!frame || frame == frame_)
            return;
        frame_ = frame;
        // The frame is not shown yet: changing its flags now does not hide it.
        frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                              | Qt::MSWindowsFixedSizeDialogHint);
        connect(frame, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates before, Qt::WindowStates now) {
                    if ((now & Qt::WindowActive) && !(before & Qt::WindowActive))
                        activated_();
                });
    }

    QWidget* window_;
    std::function<void()> activated_;
    // Turns null when the frame is deleted, so a later frame is never mistaken for the old one.
    QPointer<QMdiSubWindow> frame_;
};

} // namespace

void FrameAsFixedChild(QWidget* window, std::function<void()> activated)
{
    // Not a leak: the watcher is a child of the window and is deleted with it.
    new FrameWatcher(window, std::move(activated));
}
