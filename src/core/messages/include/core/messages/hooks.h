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
// program walk prints them) instead of passing without a word. Every hook
// also names, where it is declared, the subsystem whose registration fills
// it, and lists itself in one registry (ZadeklarowaneHaki), so what is
// still empty shows without a path that calls it.
namespace qx {

// What the user is told when a command needs a part not built yet.
extern const QString NiedostepnaFunkcja;

// The names of the hooks called while unfilled, sorted; one set for the
// process, safe from any thread.
QStringList NiewypelnioneHaki();
void WyczyscNiewypelnioneHaki();

// NiedostepnaFunkcja in an information box, through the message presenter.
void PokazNiedostepnaFunkcje();

// The mark of a hook that may stay empty by design, with the reason; an
// empty hook without it is a seam nobody filled.
struct MozePozostacPusty {
    const char* powod;
};

// A declared hook as the registry sees it now.
struct OpisHaka {
    QString nazwa;
    QString podsystem;      // whose registration fills it
    bool wypelniony = false;
    QString powodPustego;   // set when it may stay empty by design
    QStringList wypelniajacy;   // the owner, or a list's entries
};

// Every hook alive in the process (declared at namespace scope, in a
// function's static, or a test's own while it lives), by name; a copy of a
// hook is not listed, its original is.
QList<OpisHaka> ZadeklarowaneHaki();
// Of them, those empty and not marked MozePozostacPusty, sorted by name.
QStringList PusteHaki();

namespace detail {
void ZapiszNiewypelnionyHak(const QString& nazwa);
// A second owner filling a single hook: throws std::logic_error.
[[noreturn]] void OdrzucDrugiegoWlasciciela(const QString& hak, const QString& wlasciciel, const QString& drugi);

// The registry's side: a hook adds itself once made, and leaves as it goes.
using Opisz = OpisHaka (*)(const void* hak);
void ZarejestrujHak(const void* hak, Opisz opisz);
void WyrejestrujHak(const void* hak);

// Where a hook is declared: its name, owner and the reason it may be empty.
struct Deklaracja {
    QString nazwa;
    QString podsystem;
    QString powodPustego;
    Deklaracja(const char* n, const char* p, const char* powod = nullptr)
        : nazwa(QString::fromUtf8(n)), podsystem(QString::fromUtf8(p)),
          powodPustego(powod ? QString::fromUtf8(powod) : QString())
    {
    }
    OpisHaka opis(bool wypelniony, QStringList wypelniajacy) const
    {
        return OpisHaka{nazwa, podsystem, wypelniony, powodPustego, std::move(wypelniajacy)};
    }
};
} // namespace detail

template <class Sygnatura>
class THak;

template <class R, class... A>
class THak<R(A...)> {
public:
    using Funkcja = std::function<R(A...)>;

    THak(const char* nazwa, const char* podsystem) : d_(nazwa, podsystem) { zarejestruj(); }
    THak(const char* nazwa, const char* podsystem, MozePozostacPusty pusty) : d_(nazwa, podsystem, pusty.powod)
    {
        zarejestruj();
    }
    // A copy (a window's own set of hooks, a test's saved one) is not listed.
    THak(const THak& h) : d_(h.d_), wlasciciel_(h.wlasciciel_), fn_(h.fn_) {}
    THak& operator=(const THak& h)
    {
        d_ = h.d_;
        wlasciciel_ = h.wlasciciel_;
        fn_ = h.fn_;
        return *this;
    }
    ~THak()
    {
        if (zarejestrowany_)
            detail::WyrejestrujHak(this);
    }

    const QString& nazwa() const { return d_.nazwa; }
    explicit operator bool() const { return bool(fn_); }

    // The owner's registration; run again by the same owner it replaces the
    // function (registrations are idempotent), by another owner it throws.
    void wypelnij(const QString& wlasciciel, Funkcja fn)
    {
        if (!wlasciciel_.isEmpty() && wlasciciel_ != wlasciciel)
            detail::OdrzucDrugiegoWlasciciela(d_.nazwa, wlasciciel_, wlasciciel);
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
            detail::ZapiszNiewypelnionyHak(d_.nazwa);
        return bool(fn_);
    }

    // A call the user's action needs: unfilled, the user is told the
    // function is not available yet and the answer is R's default.
    R wywolaj(A... a) const
    {
        if (fn_)
            return fn_(std::forward<A>(a)...);
        detail::ZapiszNiewypelnionyHak(d_.nazwa);
        PokazNiedostepnaFunkcje();
        return R();
    }

    // A step the caller may skip: unfilled, it is skipped (R's default).
    R wywolajLubPomin(A... a) const
    {
        if (fn_)
            return fn_(std::forward<A>(a)...);
        detail::ZapiszNiewypelnionyHak(d_.nazwa);
        return R();
    }

    // The same with the answer the caller takes for a skipped step.
    template <class D = R>
        requires(!std::is_void_v<D>)
    D wywolajLub(const D& domyslna, A... a) const
    {
        if (fn_)
            return fn_(std::forward<A>(a)...);
        detail::ZapiszNiewypelnionyHak(d_.nazwa);
        return domyslna;
    }

private:
    void zarejestruj()
    {
        detail::ZarejestrujHak(this, [](const void* h) {
            const auto& hak = *static_cast<const THak*>(h);
            return hak.d_.opis(bool(hak.fn_), hak.fn_ && !hak.wlasciciel_.isEmpty() ? QStringList{hak.wlasciciel_}
                                                                                   : QStringList{});
        });
        zarejestrowany_ = true;
    }

    detail::Deklaracja d_;
    QString wlasciciel_;
    Funkcja fn_;
    bool zarejestrowany_ = false;
};

template <class... A>
class TListaHakow {
public:
    using Funkcja = std::function<void(A...)>;

    TListaHakow(const char* nazwa, const char* podsystem) : d_(nazwa, podsystem) { zarejestruj(); }
    TListaHakow(const char* nazwa, const char* podsystem, MozePozostacPusty pusty)
        : d_(nazwa, podsystem, pusty.powod)
    {
        zarejestruj();
    }
    // A copy is not listed (see THak).
    TListaHakow(const TListaHakow& l) : d_(l.d_), wpisy_(l.wpisy_) {}
    TListaHakow& operator=(const TListaHakow& l)
    {
        d_ = l.d_;
        wpisy_ = l.wpisy_;
        return *this;
    }
    ~TListaHakow()
    {
        if (zarejestrowany_)
            detail::WyrejestrujHak(this);
    }

    const QString& nazwa() const { return d_.nazwa; }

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
            detail::ZapiszNiewypelnionyHak(d_.nazwa);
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
    void zarejestruj()
    {
        detail::ZarejestrujHak(this, [](const void* l) {
            const auto& lista = *static_cast<const TListaHakow*>(l);
            return lista.d_.opis(!lista.pusta(), lista.nazwy());
        });
        zarejestrowany_ = true;
    }

    detail::Deklaracja d_;
    std::vector<Wpis> wpisy_;
    bool zarejestrowany_ = false;
};

} // namespace qx
