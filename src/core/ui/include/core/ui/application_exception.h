// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <exception>
#include <functional>

namespace qx {

// The application-wide exception handler: the message of any exception,
// through the SQL error translation, in a warning box titled "Uwaga !"
// (flags 48); nothing when it contains "Operation aborted". An EMessOut
// that reaches it shows its own text, with that title and flags.
void ApplicationException(const std::exception& e);

// Called with every exception that reaches the handler, before it is shown
// (tests record them); an empty one removes it. Returns the one replaced.
using ObserwatorWyjatkow = std::function<void(const std::exception& e)>;
ObserwatorWyjatkow UstawObserwatoraWyjatkow(ObserwatorWyjatkow obserwator);

// Runs what a click or a key asked for; exceptions never cross the event
// loop: a refusal (EMessOut) shows its message, any other exception goes to
// ApplicationException. False when it threw.
bool WykonajZKomunikatem(const std::function<void()>& operacja);

} // namespace qx
