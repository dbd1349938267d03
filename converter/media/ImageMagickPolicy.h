#pragma once

#include <QString>

class BoundProcess;

// How ImageMagick is run safely: under a restrictive policy (no URL, MVG, MSL, TEXT or ephemeral
// coders, no "@" file indirection), with every file named by an explicit coder so that a file's
// content can never pick a dangerous one.
namespace ImageMagickPolicy {

// A private folder holding the policy, written once per process; empty when it cannot be written.
QString configureFolder();

// Makes the process load the policy. False, leaving the process alone, when it is unavailable;
// the caller must then not run ImageMagick.
bool applyTo(BoundProcess& process);

// "PNG:/abs/dir/name.png" for "name.png": the coder named by the suffix in upper case. Empty when
// the name has no plain alphanumeric suffix.
QString coderPath(const QString& path);

} // namespace ImageMagickPolicy
