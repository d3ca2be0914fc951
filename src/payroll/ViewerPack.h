// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reports/PrintoutPack.h"

#include <QString>
#include <QStringList>

// A payroll's printouts as one document for the report viewer, which shows, prints and exports
// one HTML document: each printout (with its working page where asked) starts a page of its
// own, in the order added, then the totals page. The pages are filled as tavrin-cli's pack
// fills them (RenderPrintout, RenderTotalsPage); the viewer numbers them through the whole pack.
class ViewerPack final : public PrintoutPack {
public:
    explicit ViewerPack(QString title) : title_(std::move(title)) {}

    bool add(PackEntry entry) override;
    QString finish(const PackTotals& totals) override;
    QString error() const override { return error_; }

    // The whole pack, once finished.
    QString html() const;
    int printouts() const { return printouts_; }
    const QString& title() const { return title_; }

private:
    void append(const QString& document);

    QString title_;
    QStringList styles_;
    QString body_;
    QString bodyStyle_;
    QString error_;
    int printouts_ = 0;
    QString report_;  // the report the printouts are of, from the first
};
