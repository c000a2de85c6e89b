// toolbar icons
