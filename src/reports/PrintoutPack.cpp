// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintoutPack.h"

#include "ReportRendering.h"
#include "SafeFileWrite.h"
#include "TotalsPage.h"
#include "WholeRows.h"
#include "WorkingPage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

namespace {

// A page as WriteReportPdf's writer has it.
void SetUpPage(QPdfWriter& writer)
{
    writer.setPageSize(QPageSize(QPageSize::A4));
}

// A printout laid out on its pages as a single printout is printed (PagesWithWholeRows: 2 cm
// margins, no table row split over two pages). Each printout numbers its own pages, as when it
// is written alone.
struct LaidOut {
    std::unique_ptr<QTextDocument> document;
    int pages = 0;
    QSizeF body;  // one page, in the writer's units
};

LaidOut LayOut(const QString& html, QPaintDevice& page)
{
    LaidOut laidOut;
    QTextDocument source;
    source.setUndoRedoEnabled(false);
    source.setHtml(html);
    laidOut.body = QSizeF(page.width(), page.height());
    laidOut.document = PagesWithWholeRows(source, page, laidOut.body);
    laidOut.pages = laidOut.document->pageCount();  // the whole layout, here on this thread
    // The layout tells of its new size by a timer of this thread: let it go off here, so that no
    // timer of this thread is left with the page.
    QCoreApplication::processEvents();
    return laidOut;
}

// The pack: the caller hands printouts in; `threads` workers fill and lay each out; one painter
// thread paints them into the PDF in the order they were handed in, as each is ready. At most
// `limit_` printouts are between the caller and the painter: add() waits for room.
// The workers live until the painter is done, as the font engines a laid-out page holds are
// those of the thread that laid it out.
class ThreadedPack final : public PrintoutPack {
public:
    ThreadedPack(const QString& path, const QString& title, unsigned threads)
        : path_(path), title_(title), limit_(4 * std::size_t(std::max(threads, 1u)))
    {
        painter_.reset(QThread::create([this] { paintAll(); }));
        for (unsigned i = 0; i < std::max(threads, 1u); ++i)
            workers_.emplace_back(QThread::create([this] { layOutAll(); }));
        painter_->start();
        for (const auto& worker : workers_)
            worker->start();
    }

    ~ThreadedPack() override
    {
        if (!finished_)
            fail(QStringLiteral("The pack of printouts to \"%1\" was not finished.").arg(path_));
        stop();
    }

    bool add(PackEntry entry) override
    {
        if (finished_)
            return false;
        std::unique_lock lock(mutex_);
        roomFreed_.wait(lock, [this] { return !error_.isEmpty() || added_ - painted_ < limit_; });
        if (!error_.isEmpty())
            return false;
        if (report_.isEmpty())
            report_ = PackReportName(entry);
        jobs_.push_back({added_++, std::move(entry), {}});
        jobHandedIn_.notify_one();
        return true;
    }

    QString finish(const PackTotals& totals) override
    {
        if (finished_)
            return error();
        finished_ = true;
        PackTotals named = totals;
        named.heading = PackTotalsHeading(totals, report_);
        const ReportFill page = RenderTotalsPage(named, ReportPrintDate());
        {
            std::lock_guard lock(mutex_);
            if (!page.error.isEmpty() && error_.isEmpty())
                error_ = page.error;
            if (error_.isEmpty())
                jobs_.push_back({added_++, {}, page.html});
            closed_ = true;
            wakeAll();
        }
        stop();
        return error();
    }

    QString error() const override
    {
        std::lock_guard lock(mutex_);
        return error_;
    }

private:
    struct Job {
        std::size_t index;
        PackEntry entry;
        QString html;  // a page made already (the totals); else the entry's printout
    };

    // The first failure is the pack's; it stops every thread's work.
    void fail(const QString& problem)
    {
        std::lock_guard lock(mutex_);
        if (error_.isEmpty())
            error_ = problem;
        jobs_.clear();
        wakeAll();
    }

    // A failure, the last job or the end: every thread looks again. With the mutex held.
    void wakeAll()
    {
        jobHandedIn_.notify_all();
        pageReady_.notify_all();
        roomFreed_.notify_all();
    }

    // Waits for the painter, then lets the workers go.
    void stop()
    {
        painter_->wait();
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
            wakeAll();
        }
        for (const auto& worker : workers_)
            worker->wait();
    }

    void layOutAll()
    {
        // Lays pages out for the writer's pages; never painted on.
        QBuffer nowhere;
        QPdfWriter page(&nowhere);
        SetUpPage(page);
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex_);
                jobHandedIn_.wait(lock, [this] { return !jobs_.empty() || quit_; });
                if (jobs_.empty())
                    return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            QString html = std::move(job.html);
            if (html.isEmpty()) {
                ReportRequest request = job.entry.request;
                request.working = job.entry.working.get();
                const ReportFill fill = RenderPrintout(request, job.entry.record);
                if (!fill.error.isEmpty()) {
                    fail(fill.error);
                    continue;
                }
                html = fill.html;
            }
            LaidOut laidOut = LayOut(html, page);
            std::lock_guard lock(mutex_);
            if (!error_.isEmpty())
                continue;  // dropped here, on the thread it belongs to
            laidOut.document->moveToThread(painter_.get());
            ready_.emplace(job.index, std::move(laidOut));
            pageReady_.notify_one();
        }
    }

    void paintAll()
    {
        const QString problem = SaveFileWhole(path_, [this](QIODevice& file) { return paint(file); });
        std::lock_guard lock(mutex_);
        if (!problem.isEmpty() && error_.isEmpty())
            error_ = ReportNotWritten(path_, problem);
        ready_.clear();  // pages left by a failure, deleted on the thread they were handed to
        jobs_.clear();
        wakeAll();
    }

    // Paints every page in order into the PDF on `file`; returns the pack's failure, if any.
    QString paint(QIODevice& file)
    {
        QPdfWriter writer(&file);
        SetUpPage(writer);
        writer.setTitle(title_);
        writer.setCreator(ReportCreator);
        QPainter painter;
        for (;;) {
            LaidOut laidOut;
            {
                std::unique_lock lock(mutex_);
                pageReady_.wait(lock, [this] { return !error_.isEmpty() || ready_.count(painted_) != 0 || (closed_ && painted_ == added_); });
                if (!error_.isEmpty())
                    return error_;
                if (ready_.count(painted_) == 0)
                    break;
                laidOut = std::move(ready_.extract(painted_).mapped());
            }
            if (!painter.isActive() && !painter.begin(&writer))
                return QStringLiteral("the PDF could not be started");
            for (int page = 1; page <= laidOut.pages; ++page) {
                if ((painted_ != 0 || page != 1) && !writer.newPage())
                    return QStringLiteral("a page could not be added");
                PaintLaidOutPage(painter, *laidOut.document, laidOut.body, page);
            }
            laidOut.document.reset();
            if (!file.waitForBytesWritten(-1))
                return {};  // the file's own failure: SaveFileWhole gives the system's reason
            std::lock_guard lock(mutex_);
            ++painted_;
            roomFreed_.notify_one();
        }
        painter.end();
        return {};
    }

    const QString path_;
    const QString title_;
    QString report_;  // the report the printouts are of, from the first
    const std::size_t limit_;
    bool finished_ = false;  // the caller's own: finish() was called

    mutable std::mutex mutex_;
    std::condition_variable jobHandedIn_;   // the workers wait for a job
    std::condition_variable pageReady_;     // the painter waits for the next page
    std::condition_variable roomFreed_;     // add() waits for room
    std::deque<Job> jobs_;                  // handed in, not yet taken by a worker
    std::map<std::size_t, LaidOut> ready_;  // laid out, waiting for the painter
    std::size_t added_ = 0;                 // jobs handed in
    std::size_t painted_ = 0;               // jobs painted, which are the first ones
    bool closed_ = false;                   // the last job is handed in
    bool quit_ = false;                     // the painter is done: the workers may go
    QString error_;

    std::unique_ptr<QThread> painter_;
    std::vector<std::unique_ptr<QThread>> workers_;
};

}  // namespace

std::unique_ptr<PrintoutPack> StartPrintoutPack(const QString& path, const QString& title, unsigned threads)
{
    return std::make_unique<ThreadedPack>(path, title, threads);
}

QString PackReportName(const PackEntry& entry)
{
    return WorkingPageReport(entry.request.printTitle, entry.record, entry.request.language);
}

QString PackTotalsHeading(const PackTotals& totals, const QString& report)
{
    return report.isEmpty() ? totals.heading : totals.heading + QStringLiteral(" - ") + report;
}
