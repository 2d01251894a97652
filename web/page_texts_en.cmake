# The page texts of the English edition: language, the screen's and the keys' names for screen
# readers, the line under the screen (with a keyboard, with the on-screen keys), the notes on the
# keys of a link that cannot be used, the line shown at the end, the hint to turn an upright phone,
# the lines when the program cannot start, and the installed page's name.
set(PAGE_LANG "en")
set(PAGE_HEADING "ORVELT, English edition")
set(PAGE_SCREEN_NAME "The program's screen")
set(PAGE_KEYS_NAME "Keys")
set(PAGE_HINT "Click or tap here, then type")
set(PAGE_TOUCH_HINT "Tap the keys to answer the program")
set(PAGE_KEYS_TOO_LONG "The keys in this link were not used: they are more than 1,000 characters.")
set(PAGE_KEYS_UNUSABLE "The keys in this link were not used: only characters and \\n \\b \\e \\\\ may be given.")
set(PAGE_ENDED "The program has ended.")
set(PAGE_TURN "Turn the phone for a larger picture.")
set(PAGE_NO_WASM "This browser cannot run the program: it has no WebAssembly. Open the page in a recent browser.")
set(PAGE_NOT_LOADED "The program could not be loaded. Check the connection and reload the page.")
set(PAGE_NOT_FOUND "The program could not be loaded: the server has no {file} (it answers {status}). Copy the whole site to the server again.")
set(PAGE_BLOCKED_COMPILE "The program cannot start: the site's Content-Security-Policy forbids WebAssembly. Ask the server's manager to add 'wasm-unsafe-eval' to its script-src.")
set(PAGE_FROM_DISK "This page runs from a web server. To open it from disk, use the one-file edition, orvelten.html.")
set(PAGE_NO_SCRIPT "The program needs JavaScript: turn it on for this page and reload it.")
set(PAGE_APP_NAME "ORVELT (English)")
# What a screen reader hears when an animation starts: the keys that steer it.
set(PAGE_ANIMATION "An animation runs: Next (Page Down) ends it, Back (Page Up) goes back, Freeze (Pause, or a click) holds it, Escape leaves for the menu.")
# The switch for whole enlargements only, 1x included, with black around the picture.
set(PAGE_SHARP_PIXELS "Sharp pixels")
# The labels of the page's keys and buttons, each also the key's name for a screen reader (the
# digits, "." and "-" are labelled as they are).
set(PAGE_LABEL_BACKSPACE "Backspace")
set(PAGE_LABEL_ENTER "Enter")
set(PAGE_LABEL_SPACE "Space")
set(PAGE_LABEL_ESCAPE "Menu (Escape)")
set(PAGE_LABEL_BACK "Back")
set(PAGE_LABEL_NEXT "Next")
set(PAGE_LABEL_FREEZE "Freeze")
set(PAGE_LABEL_ECHO "Echo")
set(PAGE_LABEL_FULL_SCREEN "Full screen")
set(PAGE_LABEL_START_AGAIN "Start again")
