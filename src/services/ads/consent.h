#pragma once

/// The ad SDK's consent form, for the settings screen.
namespace Pellbrook::Consent {

/// The user is where the law asks for consent.
bool IsGdprRegion();

/// Opens the form again, and returns at once.
void ShowForm();

} // namespace Pellbrook::Consent
