#pragma once

// Marks a text that the desktop program shows, so that its translations hold it: the text stays
// the English literal here, and the program translates it by its context where it shows it. The
// command line prints it as it stands.
#define VELMOR_TEXT(context, text) text
