// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A control without a screen: it keeps what the binding puts and counts the
// click-handler calls.
#include "framework/forms/field_control.h"

namespace qx::test {

class FakeControl final : public FieldControl {
public:
    QString Text;
    TStanZaznaczenia Stan = TStanZaznaczenia::Niezaznaczony;
    QDate Data;
    bool Wlaczona = true;
    double Liczba = -99.0;
    int Indeks = -99;
    int Klikniecia = 0;

    QString text() const override { return Text; }
    void setText(const QString& t) override { Text = t; }
    TStanZaznaczenia checkState() const override { return Stan; }
    void setCheckState(TStanZaznaczenia s) override { Stan = s; }
    void click() override { ++Klikniecia; }
    QDate date() const override { return Data; }
    void setDate(const QDate& d) override { Data = d; }
    bool isEnabled() const override { return Wlaczona; }
    double number() const override { return Liczba; }
    void setNumber(double v) override { Liczba = v; }
    int index() const override { return Indeks; }
    void setIndex(int i) override { Indeks = i; }
};

} // namespace qx::test
