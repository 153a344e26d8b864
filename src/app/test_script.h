#pragma once
// A test hook of the program: plays a script of mouse and wheel events on the plan surface as
// the window system would deliver them, then reports. Used by the end-to-end tests (the
// environment variable PLENOVA_TEST_INPUT names the script); never in normal runs.
//
// One command a line; positions are fractions of the plan surface (0..1 across and down), or
// "page:F" for a fraction of the current page's frame as the plan shows it at that moment (from
// its left and top edges; the plan's nearest pixel):
//   press B FX FY      button B (1 left, 2 right, 4 middle) goes down
//   (press, move and release take an optional last word "shift", "ctrl" or "ctrlshift": the
//   keys held with the event)
//   dblclick B FX FY   the second press of a double click of button B (release it after)
//   move FX FY         the pointer moves (with the buttons held so far)
//   release B FX FY    button B goes up
//   wheel DELTA FX FY  a vertical wheel turn of DELTA angle units (120 a notch, + away)
//   tool NAME          clicks the tool bar's tool NAME
//   wait MS            lets the program run for MS milliseconds
//   hold               the windows stay as they are until the test says go on: writes
//                      "plenova: hold N" (N counts the holds of the run from 1) and goes on once
//                      the file "go-N" stands beside the script (it is removed), a minute at
//                      most ("plenova: hold N unanswered" then); "modal hold" holds the dialog
//                      up the same way
//   modal wait MS, modal wait for NAME  the modal dialog up stays untouched for MS ms (1500), or
//                      until the modal window up is NAME (a dialog that a click the test gives
//                      through the window system opens over it), a minute at most
//   clock LABEL        writes "plenova: clock LABEL MS", MS a steady clock's time in ms
//   grab PATH          saves the plan surface's picture
//   dialog TEXT        answers the next modal dialog: TEXT typed into its field, then Enter
//   report             writes "plenova: input selected=N zoom=Z" to standard error
//   dropdown NAME      opens the menu of the drop-down tool NAME in its first tool bar
//   click NAME         clicks the action of tool NAME in its first tool bar or menu
//   choose NAME TEXT   chooses the entry TEXT (the rest of the line) of the combo box NAME
//                      (an entry among blanks also by its text without them)
//   pixel NAME X Y     writes "plenova: pixel NAME X Y = R G B" of the tool's icon
//   defaults           writes "plenova: defaults line=C fill=C style=S size=F font=NAME"
//   answer TEXT        the next input box gets TEXT and is confirmed
//   type NAME TEXT     types TEXT into the edit box (or typing combo box) NAME, then Enter
//   clipboard TEXT     puts TEXT on the system clipboard (as another program would)
//   clippicture MIME PATH  puts the file's bytes on the clipboard as a picture of type MIME
//   counts             writes "plenova: objects ZU=n MC=n AS=n KK=n GT=n" (the current page);
//                      "await counts WANT" the same once they show WANT ("ZU=4"; at most a minute:
//                      then as they are)
//   clicks             writes "plenova: clicks N snap S": the clicks the plan's tool has taken
//                      of its input so far and the distance S (mm on the plan) within which a
//                      click counts as on the same point; "await clicks N" the same once the
//                      tool has taken N (at most a minute: then as it is)
//   modal file PATH    the next file dialog is answered with PATH
//   modal click TEXT   the next modal dialog gets a click on its button TEXT (caption or
//                      object name)
//   modal press TEXT   a click on the button TEXT of the open modal dialog, which stays open
//   modal set NAME TEXT  the control NAME of the modal dialog up: a field takes TEXT, a button
//                      is clicked, a tab set takes the index TEXT, a combo box chooses its entry
//                      TEXT, a list makes its entry TEXT current, a table takes "R C TEXT" (cell
//                      R, C typed into through its editor); the next answer goes to the same
//                      dialog
//   modal box BUTTON   the next message box gets a click on its button BUTTON (its text without
//                      the mnemonic, or yes, no, ok, cancel); other message boxes are escaped
//   started            the "modal" lines before it answer the dialogs of start-up (the start
//                      dialog, the backup offer), which come before the rest of the script runs
//   modal type NAME TEXT  the field NAME of the modal dialog up takes the focus and TEXT is
//                      typed into it key by key; the next answer goes to the same dialog
//   modal select NAME ROW  the row ROW (from 0) of the list NAME of the modal dialog up is
//                      chosen; the next answer goes to the same dialog
//   modal cell R C TEXT  the cell at row R, column C (0-based, below and right of the headers) of
//                      the modal dialog's table gets TEXT through its editor (a drop-down editor:
//                      its entry TEXT is chosen); the next answer goes to the same dialog
//   modal cellbutton R C  the "..." button of the cell at row R, column C of the modal dialog's
//                      table is clicked through its editor; the dialog it opens takes the next
//                      answers
//   top WIN size       writes "plenova: size WIN W H" of the visible top-level window WIN
//                      (object name; "WIN/CHILD" names a widget inside it)
//   top WIN grab PATH  saves the picture of window WIN
//   top WIN buttons    writes "plenova: buttons WIN A|B|..." (the texts its shown buttons and
//                      tool buttons show)
//   top WIN click NAME the button NAME (object name) of window WIN is clicked
//   top WIN grow FW FH window WIN is resized to those fractions of its screen's free area, as
//                      "modal grow" resizes a modal dialog
//   top WIN cellbutton R C  the "..." button of the cell R, C of window WIN's table is clicked,
//                      as "modal cellbutton" does in a modal dialog
//   top WIN press B FX FY, top WIN move FX FY, top WIN release B FX FY
//                      mouse events on window WIN at fractions of its size
//   modal menu         the next pop-up menu, once it has shown for a moment, writes "plenova:
//                      menu A|B|..." (the texts of its shown entries) and "plenova: menu-off
//                      A|B|..." (those of them that are disabled) and is closed; "modal
//                      menu ENTRY" chooses its entry ENTRY (the text without its mnemonic) as
//                      from the keyboard instead, also an entry of one of its sub-menus
//   modal typein NAME TEXT  the field (or typing combo box) NAME of the modal dialog up is
//                      clicked into (its text selected), TEXT is typed key by key and Tab
//                      pressed; writes "plenova: typed NAME = TEXT" (what the field holds before
//                      Tab); the next answer goes to the same dialog
//   modal report       writes "plenova: modal NAME frame X Y W H screen X Y W H" (the modal
//                      dialog's frame and the free area of its screen) and "plenova: modal
//                      NAME buttons A|B|..." and "plenova: modal NAME labels A|B|..." (the
//                      texts of its buttons and labels); the next answer goes to the same
//                      dialog
//                      and "plenova: modal NAME title TITLE box B" (its caption and the
//                      title-bar buttons it asks for: "close|min|max" or some, "none"); a
//                      message box also "plenova: modal NAME icon I" (none, information,
//                      question, warning, critical)
//   modal where NAME   writes "plenova: where NAME X Y", where the dialog's control NAME shows
//                      on the screen ("NAME I" a tab, "NAME R C" a cell, "NAME header C" a
//                      list's column header, "NAME up", "NAME down", "NAME thumb" the parts of
//                      a scroll bar, "NAME arrow" the button that opens a combo box's list
//                      (or the part of a drop-down tool's button that opens its list),
//                      "NAME I" the entry I of its open list), once the modal dialog up has
//                      that control shown and the window system finds the control at its
//                      centre (a minute at most: a dialog that a click through the window
//                      system opens comes up a moment later, and a window manager moves it to
//                      its place later still on a busy machine); "modal state NAME" writes
//                      "plenova: state NAME VALUE", what it holds (a scroll bar "V MIN..MAX
//                      shown|hidden", a picture pane "entries F-L of N in CxR", the main window
//                      "maximized|minimized|normal X Y W H" with its inside on the screen, the
//                      machine control window "moving" during a scene move, else "scene N"; the
//                      capture's frozen screen "frozen" once the window system shows it, the
//                      print preview "whole" once it is shown filling its screen's free area); the
//                      next answer goes to the same dialog
//   modal until NAME TEXT  the dialog stays up until the state of its control NAME contains
//                      TEXT (at most a minute), then its state is written as "modal state" does
//   modal follow NAME TEXT  as "modal until", with the state written at once and again each
//                      time it changes (no button held) until it contains TEXT; then, once the
//                      mouse and keys have rested, a last time (also when it has not changed for
//                      a minute)
//   visible NAME       writes "plenova: visible NAME shown" (or hidden, missing) of the main
//                      window's widget NAME; "modal visible NAME" the same while a modal
//                      dialog is up (the next answer goes to it)
//   modal key KEY      the key KEY (Escape or Return) is pressed in the modal dialog up;
//                      "modal close" closes it as the window manager's close button does; the
//                      next answer goes to it when it stays up
//   modal grow FW FH   the modal dialog up is resized to those fractions of the screen's free
//                      area, as the user drags its corner; the next answer goes to it
//   modal rowheader R  writes "plenova: rowheader R TEXT lines=N text=H row=H" for row R of
//                      the modal dialog's table (header text, its lines, the height its text
//                      needs and the row's height); the next answer goes to the same dialog
//   modal text NAME    writes "plenova: text NAME = TEXT" of the field (or table "NAME R C")
//                      NAME of the modal dialog (of a tab set: the index of the tab shown; of a
//                      check box "checked" or "unchecked"; of a colour sample what it shows:
//                      "none", "#rrggbb/style" or nothing; of a list with column headers its
//                      headers and its first column from the top, "H1|H2 : A|B"; of another
//                      list its current entry); the
//                      next answer goes to the same dialog
//   cells              writes "plenova: cells WIN VIEW values=N cut=K" for every shown table
//                      of every shown window and "plenova: cut WIN VIEW R C TEXT shown=S
//                      need=W" per cell whose value (a text with a digit) shows narrower than
//                      it needs; "modal cells" the same for the modal dialog up (the next
//                      answer goes to it)
//   modal rowparts R   writes "plenova: rowparts R at X Y section T B width=W parts=L-R:NEED|
//                      ..." for the row header of the modal dialog's table (one part per fixed
//                      column): where the header stands in the dialog, the row's top and bottom
//                      in it, its width, each part's edges and the width its texts need; the
//                      next answer goes to the same dialog
//   modal grab PATH    saves the picture of the modal dialog up; the next answer goes to it
//   modal columns NAME writes "plenova: columns NAME inside=W sections=A|B|... rows=N" for the
//                      list or table NAME of the modal dialog up (the width of its inside and
//                      of each shown column, its number of rows), "plenova: column-cut NAME R C
//                      TEXT need=N shown=S" per item text its column cuts, "plenova: header-cut
//                      NAME C TEXT need=N shown=S" per heading its column cuts (line breaks as
//                      "|"), "plenova: column-heads NAME shown=S lines=N A|B|..." (whether its
//                      header shows, its fixed rows and the headings, lines joined by "/") and
//                      "plenova: column-font NAME C=W" (the width of "C" in its font); the
//                      next answer goes to the same dialog
//   top WIN geometry   writes "plenova: geometry WIN frame X Y W H screen X Y W H", once the
//                      window shows in its place (a minute at most)
//   at press B X Y, at move X Y, at release B X Y
//                      a mouse event at a point of the main window's inside, given to the window
//                      as the window system gives it (it reaches the widget under the point);
//                      X and Y are fractions of the inside's width and height, each optionally
//                      followed by +N or -N pixels ("0.4+150"); writes "plenova: at ACTION PX PY
//                      on NAME screen GX GY" (the point in pixels, the widget under it and the
//                      point on the screen); "at move" also
//                      moves the pointer there
//   at tool NAME       a left click at the middle of the button of tool NAME in a shown tool bar,
//                      given to its window in the same way, the pointer moved there first; writes
//                      "plenova: at tool NAME GX GY on WIDGET" (the point on the screen)
//   checked NAME       writes "plenova: checked NAME action=A button=B": whether the tool is
//                      checked (1, 0, none) and what its shown button shows (1, 0, none);
//                      "await checked NAME = action=A button=B" the same once it shows that
//   enabled NAME       writes "plenova: enabled NAME action=A button=B": whether the tool can
//                      be used (1, 0, none), as its menu entry and its shown button show it;
//                      "await enabled NAME = action=A button=B" the same once it shows that
//   mapping            writes "plenova: mapping L B R T plan X Y W H": the plan's window (left,
//                      bottom, right, top in mm) and the plan surface's place and size in pixels
//                      inside the main window; "await mapping" the same once the plan stands at
//                      another place or has another size than at the last "mapping" line (or
//                      at the first) and shows its page drawn at it, painted on the screen (at
//                      most a minute: then as it is)
//   cursor FX FY       the mouse pointer moves to that point of the plan (without an event)
//   popup BAND SX SY   the pop-up menu BAND opens (without waiting) at that point of the screen
//                      (fractions of its size)
//   bars               writes "plenova: bar NAME hidden=N X Y W H" for each shown tool bar: N
//                      counts the shown tools it had no room for
//   layout             writes "plenova: layout window FRAME inner RECT", "plenova: layout menu
//                      RECT", "plenova: layout view RECT" (the plan or 3D view), "plenova:
//                      layout docked NAME RECT" for each shown docked band's tool bar and "plenova:
//                      layout floating NAME RECT frame RECT" for each shown floating one (its
//                      tool window's frame); rectangles "X Y W H" in screen pixels; once every
//                      shown window stands in its place (as "placed" waits for it) and the
//                      layouts asked for are done (a minute at most)
//   mark TEXT          writes "plenova: mark TEXT" (a landmark in the output)
//   await changed state PATH, await changed mapping  as "state PATH" or "mapping", once what it
//                      writes differs from what it wrote last and no button is held (at most a
//                      minute: then as it is); "modal changed NAME" the same for "modal state NAME"
//   await state PATH = WANT  as "state PATH", once the control holds WANT (at most a minute: then
//                      as it is); "modal await text NAME = WANT" the same for "modal text NAME"
//   await closed WIN MS  waits until the window WIN (object name) has shown and is no longer
//                      shown, as a dialog opened by "top … click" closes through its "modal"
//                      answers (MS ms at most); writes "plenova: closed WIN yes" (or no). WIN
//                      "modal": whatever modal dialogs the click opened, one after the other
//   where PATH [...], state PATH  as "modal where" and "modal state" for a control of a window
//                      that is no modal dialog: "tool:NAME" a tool of the bands, "main/NAME" a
//                      widget of the main window, "WINDOW/NAME" one of another window; a shown
//                      control's place once its window shows in its place (a minute at most)
//   camera             writes "plenova: camera rot Z X dist D pan X Y eye X Y Z target X Y Z" (the
//                      3D camera; "none" before the 3D view is made); "await camera" the same
//                      once the camera is another than the last "camera" line wrote and no
//                      button is held (at most
//                      a minute: then as it is)
//   focus              writes "plenova: focus WINDOW WIDGET": the window that has the keyboard
//                      (the main window when none has it) and its widget that takes the keys;
//                      "modal focus" the same for the modal dialog up; "await focus = WINDOW
//                      WIDGET" as "focus", once it is so, "await focus = WINDOW" once that
//                      window has the keyboard (at most a minute: then as it is)
//   repaint            the page repainted as the program repaints it; writes "plenova:
//                      repainted" once the repaint has run
//   memory             writes "plenova: memory peak=KB": the program's peak resident memory
//   backup N           N minutes of the auto-backup timer pass (ticks only while it runs);
//                      writes "plenova: backup PATH" (the backup file, or "(none)")
//   caption            writes "plenova: caption WINID TITLE" of the main window
//   pad                writes "plenova: pad presses=P steps=S held=H press=N hold=MS": the
//                      scroll pad's presses and steps so far, the button held (-1 none), the
//                      steps of the press held now (or the last one) and how long, in ms by the
//                      pad's clock, it has been held so far (or was held); "pad wait" first
//                      waits until a press after the last report is released; "await pad N MS"
//                      first waits until a button held has made N steps (MS ms at most)
//   await drops N MS   waits until N drops of the window system (files dragged in from another
//                      program) have been handled, with the dialogs they asked (MS ms at most);
//                      writes "plenova: drops N on WIDGET" (the widget that took the last one)
//   placed             waits until the shown windows waiting for the window manager's frame
//                      to take their places again have taken them (a minute at most); "modal
//                      placed" the same for the modal dialog up ("modal placed framed": once the
//                      window manager has framed it, too), then writes "plenova: placed NAME
//                      framed" (or unframed); the next answer goes to the same dialog
//   nextframe          waits until the 3D view has drawn a frame after this line (a minute at
//                      most); writes "plenova: nextframe drawn" or "plenova: nextframe none"
//   where menu:NAME    writes "plenova: where menu:NAME X Y", where the entry NAME shows on the
//                      screen in the menu bar or in an open menu, once it shows (a minute at most)
//   nextpaint          waits until the plan has redrawn its page after this line, without
//                      asking for it (a minute at most); writes "plenova: nextpaint drawn" or
//                      "plenova: nextpaint none"
//   pagetabs           writes "plenova: pagetabs selected=T page=P tabs=A|B|…": the selected
//                      page tab (from 1), the current page and the tabs' captions
//   ends PATH          writes "plenova: ends PATH rows=N shown=S bar=X Y W H handle=X Y W H
//                      view=X Y W H pick=X Y value=V/MAX step=S page=P arrow=X Y W H" of the
//                      list, grid, tree or picture pane PATH (as for "where"): whether its last
//                      entry shows whole (S 1 or 0), its vertical scroll bar and the bar's handle
//                      ("none" while hidden), its viewport and the centre of its top entry, in
//                      screen pixels, and the bar's value, largest value, single and page step and
//                      its down arrow, once it has an entry (a minute at most); "ends PATH top"
//                      scrolls it to its top first, "ends PATH until MS" reports once the last
//                      entry shows and the mouse and keys have rested (no button held, nothing for
//                      half a second; MS ms at most); "ends PATH follow MS" reports it each time
//                      its bar's value has changed (no button held) until its last entry shows and
//                      the hand has rested, then once more and goes on (also once the bar has not
//                      moved for MS ms); "ends PATH picked MS" writes "plenova: picked PATH
//                      yes" once the list has the keyboard and its current entry is its top
//                      one, no button held ("no" after MS ms); "modal ends NAME ..." the same
//                      for the modal dialog's list NAME (the next answer goes to the same dialog)
// Message boxes are closed with their escape button; "plenova: message TEXT" is written to
// standard error for each, after the lines "modal report" writes for it. A modal dialog that
// shows a progress bar (a list filling) gets its next answer once the bar has gone.

#include <functional>
#include <memory>
#include <string>

namespace plenova::app {

class MainWindow;

struct ScriptAnswers;

// Starts answering modal dialogs with the script's "modal" lines before "started" (none when it
// has no such line); the answers go on with RunTestScript.
std::shared_ptr<ScriptAnswers> StartTestScriptAnswers(const std::string& path);

void RunTestScript(MainWindow& window, const std::string& path, std::function<void()> done,
                   std::shared_ptr<ScriptAnswers> answers = nullptr);

}  // namespace plenova::app
