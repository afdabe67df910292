#pragma once
// Names of files in the working folder, and a file moved aside for a change
// that may fail.
//
// A name the user types for a file of the working folder must stay a file of
// that folder, the file it names on Windows: IsPlainFileName refuses paths,
// drive letters, wild cards, quotes, control characters, the names of
// Windows' devices and the blanks and dots Windows drops.  A name given to
// AutoCAD's file prompt must also be one it takes as a name: IsAutoCadFileName.  The folder is read as the Windows program
// sees it, where a file's extension has no case: FindAnyCaseExtension finds
// "sub01.dwg" or "sub01.DWG" for the name "sub01.Dwg".
//
//   platform::BackupMove backup(file, "sub01.~wg");  // file -> sub01.~wg
//   ... the change that writes a new file ...          // throws: both back
//   backup.Keep();                                     // the older backup goes
//
// Every failure is thrown as platform::FileError naming the file.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Not empty; no / \ : * ? " < > | and no control character; no blank at
// either end and no dot at the end ("." and ".." among them); not a device
// (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, in any case, with or
// without an extension); and every character one that GBK holds.
bool IsPlainFileName(std::string_view name);

// The longest name, in GBK bytes, that AutoCAD's file prompt takes.
inline constexpr std::size_t kAutoCadFileNameBytes = 200;
// A plain file name that AutoCAD's file prompt takes as it is: not beginning
// with "~" (on which the prompt opens its file dialog) and at most
// kAutoCadFileNameBytes bytes in GBK.
bool IsAutoCadFileName(std::string_view name);

// The path of the working folder's plain file named Stem + "." + an
// extension equal to Ext but for case; empty when there is none (of several,
// the first by name).
std::string FindAnyCaseExtension(std::string_view Stem, std::string_view Ext);

// Moves File to Backup.  An older Backup is set aside first (beside it, under
// a temporary name) and removed only by Keep; without Keep the destructor
// puts File and the older Backup back where they were.
class BackupMove {
 public:
  BackupMove(std::string File, std::string Backup);
  ~BackupMove();
  BackupMove(const BackupMove&) = delete;
  BackupMove& operator=(const BackupMove&) = delete;

  // The change succeeded: File stays in Backup, the older backup is gone.
  void Keep();

 private:
  std::string file_, backup_;
  std::string older_;  // the older backup set aside; empty when there was none
  bool kept_ = false;
};

}  // namespace platform
