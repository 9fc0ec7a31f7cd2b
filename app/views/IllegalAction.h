#pragma once

class UiServices;

// The answer to an edit that would leave a group without any enabled member:
// "It is Illegal action." with the stop icon.
void ShowIllegalAction(UiServices& ui);
