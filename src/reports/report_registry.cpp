// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/report_registry.h"
#include <QStringList>
#include <algorithm>

namespace qx {

void ReportRegistry::add(ReportDefinition report)
{
    for (auto& r : reports_) {
        if (r.name.compare(report.name, Qt::CaseInsensitive) == 0) {
            r = std::move(report);
            return;
        }
    }
    reports_.push_back(std::move(report));
}

void ReportRegistry::remove(const QString& name)
{
    std::erase_if(reports_, [&](const ReportDefinition& r) {
        return r.name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

const ReportDefinition* ReportRegistry::find(const QString& name) const
{
    auto it = std::find_if(reports_.begin(), reports_.end(), [&](const ReportDefinition& r) {
        return r.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    return it == reports_.end() ? nullptr : &*it;
}

QStringList ReportRegistry::names() const
{
    QStringList list;
    for (const auto& r : reports_)
        list << r.name;
    return list;
}

ReportRegistry& Reports()
{
    static ReportRegistry registry;
    return registry;
}

} // namespace qx
