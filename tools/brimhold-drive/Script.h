#pragma once
// A driver script: one command a line, '#' starts a comment, words split at blanks and a word in double
// quotes may hold blanks. The commands (times are seconds of the game's virtual clock):
//   wait-for NAME [SECONDS]       until an active object of that name or path is there (default 30 s)
//   wait-visible MENU [SECONDS]   until that menu is on screen (default 30 s)
//   wait-module ID [SECONDS]      until that module is current and its switch is over
//   wait-switch [SECONDS]         until the next change of module begins
//   wait SECONDS                  moves the clock on
//   wait-quiet [SECONDS]          until no announcement (an achievement, a midscreen line) is showing or
//                                 waiting its turn (default 30 s)
//   click NAME                    moves the pointer onto the object and presses and releases it there
//   read-dialogue [SECONDS]       until a character's dialogue is on screen (default 30 s), then clicks
//                                 it line by line, half a second apart, until it has closed
//   point X Y                     moves the pointer to that fraction of the window's width and height
//                                 (0 0 is the top left corner) and leaves it there
//   scroll NAME NOTCHES           turns the mouse wheel over the object: positive away from the player
//                                 (towards the start of a list), negative towards him
//   key NAME                      presses and releases a key ("Escape", "Return", "A" ...)
//   hold-key NAME                 presses a key and keeps it down ("Left Shift" ...) until
//                                 release-key NAME lets it go
//   type TEXT                     types the text
//   expect NAME                   the object is there now;  expect-not NAME: it is not
//   expect-module ID              that module is current
//   expect-visible NAME           the menu or box on that object is on screen;  expect-hidden NAME: it is not
//   expect-text NAME TEXT         the object's label shows exactly that text
//   expect-text-holds NAME WORDS  the object's label holds those words (a line with a date in it)
//   expect-says SPEAKER [WORDS]   a character's dialogue is on screen, its portrait that character's (a
//                                 class or enemy id; the nine lesser primal bosses share
//                                 "primal_boss_generic"), and its line holds WORDS
//   expect-message WORDS          the dialog box is on screen and its message holds WORDS
//   expect-hand-on NAME           the tutorial hand is on screen with its fingertip on the object: inside
//                                 an interface element's box, or on a scene object's click box
//   expect-cursor hand|arrow      the mouse cursor shows the pointing hand (over what answers a click)
//                                 or the plain arrow
//   expect-held CLASS LOOK        every drawn adventurer of that class (at least one) holds a weapon drawn
//                                 LOOK: "plain", or the id of the plating whose colours it wears
//   expect-slider NAME MIN MAX    the slider on (or under) that object stands between MIN and MAX
//   expect-stat STAT MIN [MAX]    the file in play has counted that game stat (DEFENDS ...) MIN times
//                                 or more (and MAX at most)
//   expect-saved                  the save data was written since the script began
//   keep-save                     remembers the save data and its backup byte for byte, and each slot as
//                                 the game holds it;  expect-save-kept [disk]: all of it is as remembered
//                                 (with "disk", only the two files: play goes on in memory)
//   screenshot FILE               the picture as the player sees it, into the shots folder
//   where NAME                    prints "where NAME X Y W H": the object's centre and, for an interface
//                                 element, its width and height, in window pixels from the top left,
//                                 for a real pointer to aim at in a window of the same size
//   restart                       quits as the player would, then starts the game again on the same data
//   quit                          quits as the player would
//   allow-missing BUNDLE/NAME     a picture or sound known to be missing does not fail the run
//   open-menu NAME [WORD...]      opens a menu as its own opener would (menus/ScriptMenus.h lists them)
//   give WHAT [ID] [AMOUNT]       puts something in the file in play: gold, essence, caps or credits N;
//                                 item ID N; relic ID; purchase ID; best DUNGEON LEVEL; flag ID;
//                                 dialogue ID: an NPC dialogue counts as heard; tips-seen: the one-time
//                                 tips of trips and of the warp count as seen; quest ID [done];
//                                 mail N: the game's own letter N arrives;
//                                 member CLASS [ITEM...]: an adventurer joins, wearing those items
//                                 ("ID*PLATING" plated as the blacksmith plates, "+GEM" socketed);
//                                 might N: the party's base hp and attack times N;
//                                 mastery CLASS XP: that class's mastery experience grows by XP;
//                                 dimension N; arena-visit MINUTES: an arena trip began so long ago;
//                                 waiting-credits N: credits earned while away; refill-taken MINUTES:
//                                 the free refill was taken so long ago; trips-until-ad N;
//                                 revive-ready 0: the team revive may be offered again;
//                                 key-paths UNKNOWN: keys open every locked portal, and an
//                                 open one is taken UNKNOWN percent of the time
//   enter-file SLOT               that slot becomes the file in play, the module staying as it is
//   load-save FILE [SLOT]         imports a single-slot save into that slot (default 1) as the file menu's
//                                 import does: refused as it refuses, written at once, shown on the title;
//                                 a relative FILE is read from --saves (the rules' own campaign saves,
//                                 brimhold-sim campaign --save-at), else beside the script. Then enter it
//                                 by clicks.
//   prepare-file SLOT DIMENSION [WORD...]
//                                 fills that file as a player who has just reached the dimension would
//                                 hold it (the town built, the story caught up) and writes the save data,
//                                 so that the file opens in town; each word is a purchase it also owns,
//                                 "portal", which lights the town's portal, "dark-lord", the
//                                 dimension's dark lord beaten as his fall is recorded, or "settled": the
//                                 arrival behind it and every NPC dialogue heard; the dimension "opening"
//                                 leaves the file as the scripted first trip does, the town's tutorial ahead;
//                                 "first-trip" leaves it as the tutorial sends the junkie down the first time
//   trip DUNGEON [WORD...]        sets out from the file in play into CASTLE, PRIMAL or ARENA, as the
//                                 town's door would: a number is the start battle, "auto" or "manual"
//                                 the combat switch, "seed=N" the rules' dice, and class ids hire a
//                                 party when the file has none
//   option ID VALUE               sets an option of the file in play (ids and values by name or number)
//   fill-disk                     fills the disk of the data folder to the last byte with a filler file
//                                 beside the save data; only on a disk smaller than 64 MB (a small mount
//                                 made for the run), never on a real one;  free-disk removes the filler
//   expect-notification WORDS     the top notification panel is on screen and its line holds WORDS;
//                                 expect-no-notification: none is on screen or waiting its turn
// With --stand-in DIR the game plays against the stand-in server on that folder:
//   server-fault NAME             it misbehaves from now on: garbage, bomb, stall, die, or none
//   server-file PATH FILE         copies FILE (beside the script) to PATH in its folder (news/en.json ...)
//   server-mail SLOT LINE         a letter waits on the server for that slot's account

#include <filesystem>
#include <string>
#include <vector>

namespace brim::drive {

struct Command {
    int line = 0;
    std::string name;
    std::vector<std::string> args;
};

// Throws std::runtime_error naming the line for an unknown command or a wrong number of words.
std::vector<Command> ParseScript(const std::string& inText, const std::string& inWhere);
std::vector<Command> ReadScript(const std::filesystem::path& inPath);

}  // namespace brim::drive
