# strings: to be written
