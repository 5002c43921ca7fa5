// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

// The points where one subsystem calls into another that registers later.
// A hook several subsystems fill is an ordered list (TListaHakow); a hook
// one subsystem fills is single (THak), filled once by its owner. Every
// hook has a name, so a call that found nobody there is recorded (the
// program walk prints them) instead of passing without a word.
namespace qx {

// What the user is told when a command needs a part not built yet.
extern const QString NiedostepnaFunkcja;

// The names of the hooks called while unfilled, sorted; one set for the
// process, safe from any thread.
QStringList NiewypelnioneHaki();
void WyczyscNiewypelnioneHaki();

// NiedostepnaFunkcja in an information box, through the message presenter.
void PokazNiedostepnaFunkcje();

namespace detail {
void ZapiszNiewypelnionyHak(const QString& nazwa);
// A second owner filling a single hook: throws std::logic_error.
[[noreturn]] void OdrzucDrugiegoWlasciciela(const QString& hak, const QString& wlasciciel, const QString& drugi);
} // namespace detail

template <class Sygnatura>
class THak;

template <class R, class... A>
class THak<R(A...)> {
public:
    using Funkcja = std::function<R(A...)>;

    explicit THak(const char* nazwa) : nazwa_(QString::fromUtf8(nazwa)) {}

    const QString& nazwa() const { return nazwa_; }
    explicit operator bool() const { return bool(fn_); }

    // The owner's registration; run again by the same owner it replaces the
    // function (registrations are idempotent), by another owner it throws.
    void wypelnij(const QString& wlasciciel, Funkcja fn)
    {
        if (!wlasciciel_.isEmpty() && wlasciciel_ != wlasciciel)
            detail::OdrzucDrugiegoWlasciciela(nazwa_, wlasciciel_, wlasciciel);
        wlasciciel_ = wlasciciel;
        fn_ = std::move(fn);
    }

    // A test's stand-in in place of the owner's function; returns the one
    // it replaces, for the stand-in to pass on or to put back.
    Funkcja podmien(Funkcja fn)
    {
        std::swap(fn, fn_);
        return fn;
    }

    // For a caller whose path changes without the hook: true when filled,
    // else false and the hook is recorded as called unfilled.
    bool dostepny() const
    {
        if (!fn_)
            detail::ZapiszNiewypelnionyHak(nazwa_);
        return bool(fn_);
    }

    // A call the user's action needs: unfilled, the user is told the
    // function is not available yet and the answer is R's default.
    R wywolaj(A... a) const
    {
        if (fn_)
            return fn_(std::forward<A>(a)...);
        detail::ZapiszNiewypelnionyHak(nazwa_);
        PokazNiedostepnaFunkcje();
        return R();
    }

    // A step the caller may skip: unfilled, it is skipped (R's default).
    R wywolajLubPomin(A... a) const
    {
        if (fn_)
            return fn_(std::forward<A>(a)...);
        detail::ZapiszNiewypelnionyHak(nazwa_);
        return R();
    }

    // The same with the answer the caller takes for a skipped step.
    template <class D = R>
        requires(!std::is_void_v<D>)
    D wywolajLub(const D& domyslna, A... a) const
    {
        if (fn_)
            return fn_(std::forward<A>(a)...);
        detail::ZapiszNiewypelnionyHak(nazwa_);
        return domyslna;
    }

private:
    QString nazwa_;
    QString wlasciciel_;
    Funkcja fn_;
};

template <class... A>
class TListaHakow {
public:
    using Funkcja = std::function<void(A...)>;

    explicit TListaHakow(const char* nazwa) : nazwa_(QString::fromUtf8(nazwa)) {}

    const QString& nazwa() const { return nazwa_; }

    // Adds the entry at its order (equal orders keep the order of adding);
    // an entry of the same name is replaced, so a registration run twice
    // leaves one.
    void dodaj(const QString& nazwa, int kolejnosc, Funkcja fn)
    {
        usun(nazwa);
        const auto za = std::upper_bound(wpisy_.begin(), wpisy_.end(), kolejnosc,
                                         [](int k, const Wpis& w) { return k < w.kolejnosc; });
        wpisy_.insert(za, Wpis{nazwa, kolejnosc, std::move(fn)});
    }

    void usun(const QString& nazwa)
    {
        std::erase_if(wpisy_, [&](const Wpis& w) { return w.nazwa == nazwa; });
    }

    bool pusta() const { return wpisy_.empty(); }

    // The entries' names in the order they run.
    QStringList nazwy() const
    {
        QStringList n;
        for (const Wpis& w : wpisy_)
            n << w.nazwa;
        return n;
    }

    // Runs the entries in order; an entry's exception stops the rest. An
    // empty list is a step skipped, and recorded.
    void operator()(A... a) const
    {
        if (wpisy_.empty()) {
            detail::ZapiszNiewypelnionyHak(nazwa_);
            return;
        }
        // An entry may change the list while it runs.
        const std::vector<Wpis> wpisy = wpisy_;
        for (const Wpis& w : wpisy)
            w.fn(a...);
    }

private:
    struct Wpis {
        QString nazwa;
        int kolejnosc;
        Funkcja fn;
    };
    QString nazwa_;
    std::vector<Wpis> wpisy_;
};

} // namespace qx
