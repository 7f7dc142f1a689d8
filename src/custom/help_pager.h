#pragma once
// The pager of the help screens: shows the help text page by page from a
// line of the open help file until the user leaves the topic.

namespace korvale {

class Console;
class RecordFile;

// Shows pages from `first_line` of the open help file (file 5, given as
// `text_file`). Returns when
// the user leaves: the space bar on a topic's last page, PgDn past the last
// topic, Escape at the catalogue's sub-menu, or the end of the file. Inside
// the catalogue (`in_catalogue`) only the space bar turns pages, and the last
// page of an entry leads back to the catalogue's start. Read faults other
// than the end of the file go to the error trap.
void ShowHelpFrom(Console& p, RecordFile& text_file, int first_line,
                  bool in_catalogue);

}  // namespace korvale
