// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rights fixture with the shell's tables and a list window stand-in.
#include "rights_fixture.h"

#include "framework/browser/record_list.h"

#include <QObject>
#include <QStringList>

namespace qx::test {

// A list window that only records what is done to it.
class FakeList : public QObject, public qx::OknoListy {
public:
    FakeList(int type, QStringList* log) : type_(type), log_(log) {}
    ~FakeList() override { qx::RemoveFromWindowList(this); }
    int TypObiektuOkna() const override { return type_; }
    int IdKontekstuOkna() const override { return context_; }
    int IndeksObrazkaOkna() const override { return image_; }
    void UstawIdentyfikacje(int c, int i) override
    {
        context_ = c;
        image_ = i;
    }
    void OdswiezTeraz() override {}
    void OznaczDoOdswiezenia() override {}
    void OtworzJakoOkno(const QStringList*) override {}
    void PoOtwarciu() override
    {
        qx::AddToWindowList(this);
        *log_ << QStringLiteral("list %1 context %2 image %3").arg(type_).arg(context_).arg(image_);
    }
    void ZaznaczRekordy(const QStringList&, bool) override {}
    void UstawTytulWyboru() override {}
    QString PokazDoWyboru(const QString&, qx::TCommand*, bool, QStringList*) override { return {}; }
    void PokazOkno() override { *log_ << QStringLiteral("forward %1").arg(type_); }

    int type_;
    int context_ = 0;
    int image_ = -1;
    QStringList* log_;
};

class ShellDbTest : public RightsDbTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Registers FakeList windows for the types.
    void fakeLists(const QList<int>& types);
    QStringList log;
    QObject owner;
};

} // namespace qx::test
